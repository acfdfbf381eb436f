#pragma once

// What an assistive technology does to a window: it reaches the controls through
// their accessibility interfaces, whose actions change values without a click and
// reach a window behind a modal box, where the mouse and the keys cannot.

#include "flexgrid.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleTableInterface>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <functional>
#include <utility>
#include <gtest/gtest.h>

namespace kb::test {

// Runs an action of the object's accessibility interface; false when it has none of that name.
inline bool accessibleAction(QObject *o, const QString &action)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(o);
    if (!a || !a->actionInterface() || !a->actionInterface()->actionNames().contains(action))
        return false;
    a->actionInterface()->doAction(action);
    return true;
}

// Selects an option as a screen reader does: its Toggle, which sends no click.
inline void toggle(QAbstractButton *option)
{
    EXPECT_TRUE(accessibleAction(option, QAccessibleActionInterface::toggleAction())) << option->objectName().toStdString();
}

// Presses a button as a screen reader does: its Press, a click animated for a
// moment (the click itself comes once the event loop has turned for it).
inline void pressByReader(QAbstractButton *button)
{
    EXPECT_TRUE(accessibleAction(button, QAccessibleActionInterface::pressAction())) << button->objectName().toStdString();
}

// Selects grid cell (r, c) as a screen reader does: the Toggle of the cell's
// interface, which leaves the current cell where it is.
inline void toggleCell(FlexGrid *g, int r, int c)
{
    QAccessibleInterface *cell = QAccessible::queryAccessibleInterface(g)->tableInterface()->cellAt(r - g->fixedRows(), c - g->fixedCols());
    ASSERT_NE(cell, nullptr);
    cell->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

// Runs a menu command as a screen reader does: the Press of its item in its menu
// (or in the menu bar, for a command that stands there).
inline void triggerByReader(QWidget *menu, QAction *action)
{
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface *item = list->child(i);
        if (item && item->object() == action) {
            item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            return;
        }
    }
    ADD_FAILURE() << "no menu item " << action->objectName().toStdString();
}

// Every menu command of a menu bar, with the menu it stands in: separators and
// the headings of the menus left out.
inline QList<std::pair<QWidget *, QAction *>> menuCommands(QMenuBar *bar)
{
    QList<std::pair<QWidget *, QAction *>> commands;
    const std::function<void(QWidget *, const QList<QAction *> &)> walk = [&](QWidget *in, const QList<QAction *> &actions) {
        for (QAction *a : actions) {
            if (a->isSeparator())
                continue;
            if (QMenu *sub = a->menu())
                walk(sub, sub->actions());
            else
                commands.append({in, a});
        }
    };
    walk(bar, bar->actions());
    return commands;
}

} // namespace kb::test
