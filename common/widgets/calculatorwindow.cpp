/*
 * Builds the frame of a calculator window: a client widget holding a FlexGrid, a menu bar whose
 * items call slots by name, and commands wrapped as guarded presses. attachGrid must come before
 * the file and export commands, since they dereference the stored model. run passes a handler to
 * guard. Only when guard returns true does it call showState, which pushes the bound fields back
 * into the controls. takeState pulls them the other way.
 */
#include "calculatorwindow.h"

#include "busystate.h"
#include "flexgrid.h"
#include "gridmodel.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace kb {

// The grid is a child of m_client. This relies on m_client being declared before m_grid, so it is
// constructed first.
CalculatorWindow::CalculatorWindow(const QString &formName, const QString &caption)
    : Window(formName), m_client(new QWidget(this)), m_grid(new FlexGrid(m_client))
{
    setWindowTitle(caption);
    setCentralWidget(m_client);
    // arrangeTabOrder finds the grid by this object name.
    m_grid->setObjectName(QStringLiteral("MSFlexGrid1"));
}

void CalculatorWindow::attachGrid(GridModel &model, const ResultFileLayout &file, const ExportLayout &sheet)
{
    m_model = &model;
    m_file = file;
    m_sheet = sheet;
    m_grid->setGridModel(&model);
}

void CalculatorWindow::buildMenus(const QVector<MenuDesc> &menus)
{
    for (const MenuDesc &desc : menus) {
        QMenu *menu = menuBar()->addMenu(desc.caption);
        menu->setObjectName(desc.name);
        for (const MenuItemDesc &item : desc.items) {
            // An item with no handler becomes a separator. It still gets its object name but no
            // connection.
            QAction *action = item.handler.isEmpty() ? menu->addSeparator() : menu->addAction(item.caption);
            action->setObjectName(item.name);
            if (item.handler.isEmpty())
                continue;
            const QByteArray slot = item.handler.toLatin1();
            // The slot name is captured as its own byte copy. It is looked up by name only when
            // the action fires.
            connect(action, &QAction::triggered, this, [this, slot] { QMetaObject::invokeMethod(this, slot.constData()); });
        }
    }
}

void CalculatorWindow::run(const QString &tag, const std::function<void()> &handler)
{
    if (guard(tag, handler))
        showState();
}

void CalculatorWindow::readBack(const QString &tag, int16_t &chosen, const std::function<void()> &handler)
{
    // chosen is passed to chosenRow and overwritten inside the guarded press, before the handler
    // runs, so the handler reads the new row.
    run(tag, [&] {
        chosen = m_grid->chosenRow(chosen);
        handler();
    });
}

void CalculatorWindow::showState()
{
    m_fields.push();
}

void CalculatorWindow::takeState()
{
    m_fields.pull();
}

QPushButton *CalculatorWindow::newButton(const QString &name, const QString &caption, const QRect &geometry)
{
    auto *button = new QPushButton(caption, m_client);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

void CalculatorWindow::arrangeTabOrder()
{
    moveToTabEnd({m_grid->objectName()});
}

bool CalculatorWindow::Form_Unload()
{
    // Nothing is asked or saved; an exported workbook stays open.
    activateWindow();
    return true;
}

void CalculatorWindow::IDM_PRINT_Click()
{
    printWindow();
}

void CalculatorWindow::IDM_END_Click()
{
    close();
}

void CalculatorWindow::IDM_DOPEN_Click()
{
    // A ResultFile is built fresh from the stored layout for each command. It writes its status
    // into the state's statusLine().
    run(QStringLiteral("IDM_DOPEN_Click"), [this] { ResultFile(m_file).IDM_DOPEN_Click(this, *m_model, statusLine()); });
}

void CalculatorWindow::IDM_DSAVE_Click()
{
    run(QStringLiteral("IDM_DSAVE_Click"), [this] { ResultFile(m_file).IDM_DSAVE_Click(this, *m_model, statusLine()); });
}

void CalculatorWindow::IDM_EXLSAVE_Click()
{
    // Uses guard rather than run, so no showState follows an export. The window is brought forward
    // again only when guard returns true.
    const bool ran = guard(QStringLiteral("IDM_EXLSAVE"), [this] {
        // The failure box shows while the window is still busy; both come back after it.
        BusyState busy(this);
        exportGrid(*m_model, m_sheet);
    });
    // In front of the opened workbook again, the focus where it was before the export.
    if (ran)
        activateWindow();
}

} // namespace kb
