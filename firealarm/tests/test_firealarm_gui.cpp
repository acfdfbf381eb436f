// The fire-alarm windows on screen: the frame with its menus and the title they
// set, the modal calculators, and one calculator driven through its controls.

#include "cellfile.h"
#include "detectorwindow.h"
#include "firealarmmenus.h"
#include "flexgrid.h"
#include "pictures.h"
#include "refdata.h"
#include "registerFirealarm.h"
#include "registry.h"
#include "testenv.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComplex>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <numeric>
#include <random>

using namespace kb;

namespace {

class FireAlarmGui : public ::testing::Test
{
protected:
    test::TestFolder folder;

    void SetUp() override
    {
        registerFirealarmWindows();
        setAppTitle(QStringLiteral("Kembrel"));
        TextTable t = emptyTable(db::Kahou);
        const QStringList site{"本社ビル", "耐火", "2", "1", "1", "1", "煙感知器", "4m未満", "0.4m未満"};
        for (int c = 0; c < site.size(); ++c)
            t.set(c + 1, 11, site.at(c));
        const QStringList room{"事務室", "S", "4m未満", "0.4m未満", "1"};
        for (int c = 0; c < room.size(); ++c)
            t.set(c + 1, 51, room.at(c));
        t.set(1, 52, QStringLiteral("END"));
        writeTable(databasePath(db::Kahou), 300, 10, t);
    }
    void TearDown() override { WindowRegistry::instance().reset(); }

    static Window *loaded(const char *name) { return WindowRegistry::instance().window(QString::fromLatin1(name)); }
    template<class T> static T *child(QWidget *w, const QString &name)
    {
        T *c = w->findChild<T *>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    static void click(QWidget *w, const char *button) { child<QAbstractButton>(w, QString::fromLatin1(button))->click(); }
    static void trigger(QWidget *w, const char *action) { child<QAction>(w, QString::fromLatin1(action))->trigger(); }
    static void setText(QWidget *w, const char *box, const QString &text) { child<QLineEdit>(w, QString::fromLatin1(box))->setText(text); }
    static void setCombo(QWidget *w, const char *combo, const QString &text)
    {
        child<QComboBox>(w, QString::fromLatin1(combo))->setEditText(text);
    }
    static QString text(QWidget *w, const char *box) { return child<QLineEdit>(w, QString::fromLatin1(box))->text(); }
};

TEST_F(FireAlarmGui, FrameMenusAndTitle)
{
    auto *frame = qobject_cast<MDIForm1 *>(openWindow(QStringLiteral("MDIForm1")));
    ASSERT_NE(frame, nullptr);
    // A maximized menu child adds its caption to the frame's, as a frame window does.
    EXPECT_TRUE(frame->windowTitle().startsWith(QStringLiteral("火災報知設備計算"))) << frame->windowTitle().toStdString();
    EXPECT_EQ(appTitle(), "メインメニュー");
    Window *menuA = loaded("FrmMENUA");
    ASSERT_NE(menuA, nullptr);
    EXPECT_EQ(menuA->windowTitle(), "メインメニュー");
    EXPECT_EQ(child<QLabel>(menuA, "Label1")->text(), "絵をクリックして下さい。");
    EXPECT_EQ(frame->area()->subWindowList().size(), 1);

    // The frame has no menu of its own: its bar shows the active child's menus.
    auto frameMenus = [frame] {
        QStringList names;
        for (QAction *a : frame->menuBar()->actions())
            names << (a->menu() ? a->menu()->parent()->parent()->objectName() + QLatin1Char('.') + a->menu()->objectName() : QString());
        return names;
    };
    EXPECT_EQ(frameMenus(), QStringList{"FrmMENUA.IDM_FILE"});
    EXPECT_TRUE(menuA->menuBar()->isHidden());

    click(menuA, "Command1"); // no action
    EXPECT_EQ(appTitle(), "メインメニュー");
    click(menuA, "Command3");
    Window *menuC = loaded("FrmMENUC");
    ASSERT_NE(menuC, nullptr);
    EXPECT_EQ(frameMenus(), QStringList{"FrmMENUC.IDM_FILE"});
    EXPECT_TRUE(menuC->menuBar()->isHidden());
    EXPECT_EQ(appTitle(), "感知器計算");
    EXPECT_EQ(menuC->windowTitle(), "感知器計算");
    EXPECT_EQ(child<QLabel>(menuC, "Label1")->text(), "感知器計算メニュー");
    click(menuA, "Command3"); // again: only the caption
    EXPECT_EQ(frame->area()->subWindowList().size(), 2);

    click(menuA, "Command2");
    Window *form10 = loaded("Form10");
    ASSERT_NE(form10, nullptr);
    EXPECT_FALSE(form10->isVisible());
    EXPECT_EQ(form10->windowTitle(), "無窓階チェック");
    EXPECT_EQ(appTitle(), "無窓階チェック");

    folder.fake().printFile.clear(); // the printer dialog is cancelled
    trigger(menuA, "IDM_PRINT");
    trigger(menuC, "IDM_PRINT");
    EXPECT_EQ(folder.messages(), (QStringList{"プリントを中止しました。IDM_PRINT", "エラーが発生しました。IDM_PRINT"}));
    EXPECT_EQ(folder.fake().captions.last(), "無窓階チェック");

    trigger(menuC, "IDM_END");
    QCoreApplication::processEvents();
    EXPECT_EQ(frameMenus(), QStringList{"FrmMENUA.IDM_FILE"}); // the other child's menus come back
    click(menuA, "Command3");
    menuC = loaded("FrmMENUC");
    trigger(menuA, "IDM_END");
    QCoreApplication::processEvents();
    EXPECT_EQ(loaded("FrmMENUA"), nullptr);
    EXPECT_NE(loaded("MDIForm1"), nullptr);
    EXPECT_NE(loaded("FrmMENUC"), nullptr);
    EXPECT_EQ(frameMenus(), QStringList{"FrmMENUC.IDM_FILE"});
    trigger(menuC, "IDM_END");
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame->menuBar()->actions().isEmpty()); // an empty frame shows no menu

    frame->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(loaded("FrmMENUC"), nullptr);
    EXPECT_EQ(loaded("MDIForm1"), nullptr);
    EXPECT_NE(loaded("Form10"), nullptr);

    openWindow(QStringLiteral("MDIForm1"));
    EXPECT_EQ(appTitle(), "メインメニュー");
    EXPECT_NE(loaded("FrmMENUA"), nullptr);
}

TEST_F(FireAlarmGui, FrameAndItsMenusShowTheProgramsIcon)
{
    auto *frame = qobject_cast<MDIForm1 *>(openWindow(QStringLiteral("MDIForm1")));
    ASSERT_NE(frame, nullptr);
    click(loaded("FrmMENUA"), "Command3");
    QCoreApplication::processEvents();
    const QImage icon = programIcon().pixmap(16).toImage();
    // The maximised child's icon stands at the left end of the frame's menu bar.
    QWidget *childIcon = frame->menuBar()->cornerWidget(Qt::TopLeftCorner);
    ASSERT_NE(childIcon, nullptr);
    EXPECT_EQ(childIcon->windowIcon().pixmap(16).toImage(), icon);
    for (const char *name : {"MDIForm1", "FrmMENUA", "FrmMENUC"})
        EXPECT_EQ(loaded(name)->windowIcon().pixmap(16).toImage(), icon) << name;
}

TEST_F(FireAlarmGui, MenuButtonsShowPicturesLikeTheOtherMenus)
{
    openWindow(QStringLiteral("MDIForm1"));
    click(loaded("FrmMENUA"), "Command3");
    // Each button that opens or names something has a picture of its own; the spare
    // ones and the one without a caption share the spare picture of the other menus.
    const QImage spare = pictureIcon(Picture::Spare).pixmap(kPictureSize).toImage();
    QList<QImage> seen{spare};
    for (const char *menu : {"FrmMENUA", "FrmMENUC"})
        for (int n = 1; n <= 8; ++n) {
            const QString name = QStringLiteral("Command%1").arg(n);
            auto *button = child<QToolButton>(loaded(menu), name);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->iconSize(), QSize(kPictureSize, kPictureSize)) << menu << n;
            EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon) << menu << n;
            const QImage picture = button->icon().pixmap(kPictureSize).toImage();
            EXPECT_EQ(picture.size(), QSize(kPictureSize, kPictureSize)) << menu << n;
            if (button->text().isEmpty() || button->text() == QStringLiteral("予備")) {
                EXPECT_EQ(picture, spare) << menu << n;
            } else {
                EXPECT_FALSE(seen.contains(picture)) << menu << n;
                seen << picture;
            }
        }
    EXPECT_EQ(seen.size(), 1 + 7 + 6);
}

TEST_F(FireAlarmGui, DetectorMenuOpensCalculatorsModally)
{
    openWindow(QStringLiteral("MDIForm1"));
    click(loaded("FrmMENUA"), "Command3");
    Window *menuC = loaded("FrmMENUC");
    for (const char *form : {"Frm1", "Frm2", "Frm3", "Form4"}) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            Window *calc = loaded(form);
            seen = calc && calc->isVisible() && calc->isModal();
            if (calc) {
                EXPECT_EQ(child<QPushButton>(calc, QStringLiteral("Command3"))->text(), "検　索");
                click(calc, "Command1"); // no row picked: a box with the detector menu's title
                EXPECT_EQ(folder.fake().captions.last(), "感知器計算");
                trigger(calc, "IDM_END");
            }
        });
        const int n = QByteArray(form) == "Form4" ? 4 : QByteArray(form).right(1).toInt();
        click(menuC, QStringLiteral("Command%1").arg(n).toLatin1().constData());
        EXPECT_TRUE(seen) << form;
        QCoreApplication::processEvents();
        EXPECT_EQ(loaded(form), nullptr) << form;
    }
    EXPECT_EQ(folder.messages().size(), 4);
}

// Where a person sees the frame: how each menu stands in it, and what the mouse
// finds where its picture buttons are drawn.
class FireAlarmFrameLook : public FireAlarmGui
{
protected:
    MDIForm1 *frame = nullptr;
    std::unique_ptr<QLineEdit> elsewhere; // a window of another program

    void openFrame()
    {
        frame = qobject_cast<MDIForm1 *>(openWindow(QStringLiteral("MDIForm1")));
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame)); // where the mouse and the keys go
    }
    // Closed windows and their sub-windows gone, as after a turn of the event loop.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A menu's sub-window state (which of them is active aside) and geometry, and
    // where its board lies in the frame's area (which the frame's menu bar moves by
    // a pixel as it takes the maximized menu's title-bar buttons or gives them back).
    std::string look(const char *menu) const
    {
        Window *w = loaded(menu);
        auto *sub = w ? qobject_cast<QMdiSubWindow *>(w->parentWidget()) : nullptr;
        if (!sub)
            return "not in the frame";
        const auto rect = [](const QRect &r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); };
        return QStringLiteral("state %1, sub-window %2, board %3")
            .arg(int(sub->windowState() & ~Qt::WindowActive))
            .arg(rect(sub->geometry()), rect(QRect(w->mapTo(frame->area(), QPoint()), w->size())))
            .toStdString();
    }
    // The picture buttons of a menu that the mouse does not find at their centres.
    static std::string unreached(const char *menu)
    {
        if (!loaded(menu))
            return "no window";
        QStringList missed;
        for (int n = 1; n <= 8; ++n) {
            const QString name = QStringLiteral("Command%1").arg(n);
            auto *button = child<QAbstractButton>(loaded(menu), name);
            if (!button || QApplication::widgetAt(button->mapToGlobal(button->rect().center())) != button)
                missed << name;
        }
        return missed.join(QLatin1Char(' ')).toStdString();
    }
    // A real display maps a window that got back its place (after a detector
    // window, or another program's) a moment later: true while a second has not
    // passed in steps of 20 ms. The offscreen platform has nothing to wait for.
    static bool waitForDisplay(int &waited)
    {
        if (QGuiApplication::platformName() == QStringLiteral("offscreen") || waited >= 1000)
            return false;
        QTest::qWait(20);
        waited += 20;
        return true;
    }
    // A click of the mouse on what it finds at the centre of the widget.
    static void mouseClick(QWidget *w, QPoint at = {})
    {
        const QPoint global = w->mapToGlobal(at.isNull() ? w->rect().center() : at);
        QWidget *hit = QApplication::widgetAt(global);
        for (int waited = 0; hit != w && waitForDisplay(waited);)
            hit = QApplication::widgetAt(global);
        ASSERT_EQ(hit, w);
        // The mouse comes to the place first: a title bar knows the button under it by
        // the move, which a real display reports a moment after the pointer got there.
        // From a pixel aside, so that the move reaches it even where the pointer already stood.
        QTest::mouseMove(hit, hit->mapFromGlobal(global) - QPoint(1, 1));
        QTest::mouseMove(hit, hit->mapFromGlobal(global));
        if (QGuiApplication::platformName() != QStringLiteral("offscreen"))
            QTest::qWait(100);
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFromGlobal(global));
    }
    // A button of the maximized menu's title bar, which stands at the right end of the frame's menu bar.
    void clickTitleBarButton(QStyle::SubControl button)
    {
        QWidget *controls = frame->menuBar()->cornerWidget(Qt::TopRightCorner);
        ASSERT_NE(controls, nullptr);
        QStyleOptionComplex option;
        option.initFrom(controls);
        option.subControls = QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
        mouseClick(controls, controls->style()->subControlRect(QStyle::CC_MdiControls, &option, button, controls).center());
    }
    // The windows whose menus the frame's menu bar shows.
    std::string frameMenus() const
    {
        QStringList names;
        for (QAction *a : frame->menuBar()->actions())
            if (a->menu())
                names << a->menu()->parent()->parent()->objectName();
        return names.join(QLatin1Char(' ')).toStdString();
    }
    static QMdiSubWindow *subWindow(const char *menu)
    {
        Window *w = loaded(menu);
        return w ? qobject_cast<QMdiSubWindow *>(w->parentWidget()) : nullptr;
    }
    // The designed board of a menu: what a menu standing restored shows whole.
    static QSize board(const QString &menu)
    {
        return menu == QStringLiteral("FrmMENUA") ? twipsRect(0, 0, 8370, 4830).size() : twipsRect(0, 0, 8355, 4725).size();
    }
    static QString menuName(const QMdiSubWindow *sub) { return sub && sub->widget() ? sub->widget()->objectName() : QString(); }
    // How the menus stand in the frame: the menu in front (the active one) first,
    // then the others from the top down.
    std::string stand() const
    {
        const auto entry = [](const QMdiSubWindow *sub) {
            return menuName(sub) + (sub->isMaximized() ? " maximized" : sub->isMinimized() ? " minimized" : " restored");
        };
        QMdiSubWindow *front = frame->area()->currentSubWindow();
        QStringList menus;
        if (front)
            menus << entry(front);
        const QList<QMdiSubWindow *> stacked = frame->area()->subWindowList(QMdiArea::StackingOrder);
        for (auto it = stacked.crbegin(); it != stacked.crend(); ++it)
            if (*it != front)
                menus << entry(*it);
        return menus.join(QStringLiteral(", ")).toStdString();
    }
    // The menu that a click on the close button in the frame's menu bar closes. The
    // close is caught on its way to the sub-window, so that nothing closes.
    QString menuBarCloseTarget()
    {
        struct Probe : QObject
        {
            QMdiSubWindow *target = nullptr;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (event->type() != QEvent::Close)
                    return false;
                target = qobject_cast<QMdiSubWindow *>(watched);
                event->ignore();
                return true;
            }
        } probe;
        const QList<QMdiSubWindow *> subs = frame->area()->subWindowList();
        for (QMdiSubWindow *sub : subs)
            sub->installEventFilter(&probe);
        clickTitleBarButton(QStyle::SC_MdiCloseButton);
        for (QMdiSubWindow *sub : subs)
            sub->removeEventFilter(&probe);
        return probe.target ? menuName(probe.target) : QStringLiteral("nothing");
    }
    // What a person sees of the frame that breaks its rules: the window buttons in
    // the menu bar and the "[title]" in the caption belong to the menu in front, and
    // only while it is maximized; the other menus stand restored behind it, each
    // whole; the topmost menu on show is the one in front and shows its whole
    // board, with each picture button where the mouse finds it.
    std::string brokenRules()
    {
        QStringList broken;
        QMdiSubWindow *front = frame->area()->currentSubWindow();
        const bool maximized = front && front->isMaximized();
        QWidget *controls = frame->menuBar()->cornerWidget(Qt::TopRightCorner);
        const bool buttons = controls && controls->isVisible();
        if (buttons != maximized)
            broken << (maximized ? QStringLiteral("no window buttons in the menu bar") : QStringLiteral("window buttons in the menu bar"));
        const QString caption = QStringLiteral("火災報知設備計算")
                                + (maximized ? QStringLiteral(" - [%1]").arg(front->widget()->windowTitle()) : QString());
        if (frame->windowTitle() != caption)
            broken << QStringLiteral("caption \"%1\"").arg(frame->windowTitle());
        if (buttons) {
            const QString closes = menuBarCloseTarget();
            if (closes != menuName(front))
                broken << QStringLiteral("the menu bar's close closes ") + closes;
        }
        if (frameMenus() != menuName(front).toStdString())
            broken << QStringLiteral("the menu bar holds the menus of ") + QString::fromStdString(frameMenus());
        QMdiSubWindow *topmost = nullptr;
        for (QMdiSubWindow *sub : frame->area()->subWindowList(QMdiArea::StackingOrder)) {
            if (sub != front && sub->isMaximized())
                broken << menuName(sub) + QStringLiteral(" maximized behind");
            if (!sub->isMinimized()) {
                topmost = sub;
                QWidget *area = frame->area()->viewport();
                const QRect shown(sub->widget()->mapTo(area, QPoint()), sub->widget()->size());
                if (!sub->isMaximized() && (shown.size() != board(menuName(sub)) || !area->rect().contains(shown)))
                    broken << menuName(sub) + QStringLiteral(" not whole");
            }
        }
        if (topmost && front && !front->isMinimized() && topmost != front)
            broken << menuName(topmost) + QStringLiteral(" on show over the menu in front");
        for (const char *menu : {"FrmMENUA", "FrmMENUC"})
            if (loaded(menu) && !subWindow(menu))
                broken << QString::fromLatin1(menu) + QStringLiteral(" open outside the frame");
        if (topmost) {
            const std::string missed = unreached(menuName(topmost).toLatin1().constData());
            if (!missed.empty())
                broken << menuName(topmost) + QStringLiteral(" buttons the mouse misses: ") + QString::fromStdString(missed);
        }
        return broken.join(QStringLiteral("; ")).toStdString();
    }
    // A button of the title bar of the menu in front, standing restored.
    void clickOwnTitleBarButton(QStyle::SubControl button)
    {
        QMdiSubWindow *sub = frame->area()->currentSubWindow();
        ASSERT_NE(sub, nullptr);
        QStyleOptionTitleBar option;
        option.initFrom(sub);
        option.subControls = QStyle::SC_All;
        option.titleBarFlags = sub->windowFlags();
        option.titleBarState = sub->windowState();
        const int border = 4; // as the sub-window draws its title bar inside its frame
        option.rect = QRect(border, border, sub->width() - 2 * border,
                            sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, sub) - border);
        mouseClick(sub, sub->style()->subControlRect(QStyle::CC_TitleBar, &option, button, sub).center());
    }
    // A click of the mouse where a menu's board shows between the menus over it.
    static void clickWhereBoardShows(const char *menu)
    {
        Window *w = loaded(menu);
        ASSERT_NE(w, nullptr);
        int waited = 0;
        do {
            for (int y = w->height() - 1; y >= 0; --y) {
                const QPoint global = w->mapToGlobal(QPoint(w->width() / 2, y));
                QWidget *hit = QApplication::widgetAt(global);
                if (hit && (hit == w || w->isAncestorOf(hit))) {
                    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFromGlobal(global));
                    return;
                }
            }
        } while (waitForDisplay(waited));
        FAIL() << menu << " shows nowhere";
    }
    // Ctrl+Tab, the frame's key to the next menu (with Shift, to the one before).
    void ctrlTab(bool back = false)
    {
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : frame->area();
        if (back)
            QTest::keyClick(focus, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        else
            QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyRelease(focus, Qt::Key_Control);
    }
    // ファイル > 終了 in the frame's menu bar.
    void fileEnd()
    {
        for (QAction *a : frame->menuBar()->actions())
            if (a->menu())
                if (auto *end = a->menu()->findChild<QAction *>(QStringLiteral("IDM_END"))) {
                    end->trigger();
                    return;
                }
        FAIL() << "no 終了 in the frame's menu bar";
    }
    // A detector window opened from the detector menu, by the mouse on 一般居室 or
    // by Return on the button with the focus, and closed.
    void openAndCloseDetectorWindow(bool byReturn = false)
    {
        static const char *const windows[] = {"Frm1", "Frm2", "Frm3", "Form4"};
        // The button pressed: 一般居室 by the mouse, else the one with the focus.
        QWidget *pressed = byReturn ? QApplication::focusWidget() : loaded("FrmMENUC")->findChild<QWidget *>(QStringLiteral("Command1"));
        ASSERT_NE(pressed, nullptr);
        const char *expected = windows[qBound(1, pressed->objectName().mid(7).toInt(), 4) - 1];
        const char *opened = nullptr;
        QTimer closer; // closes the window once it has opened
        QObject::connect(&closer, &QTimer::timeout, [&closer, &opened] {
            for (const char *name : windows)
                if (Window *detectors = loaded(name)) {
                    closer.stop();
                    opened = name;
                    trigger(detectors, "IDM_END");
                }
        });
        closer.start(0);
        if (byReturn)
            QTest::keyClick(pressed, Qt::Key_Return);
        else
            mouseClick(pressed);
        for (const char *name : windows)
            ASSERT_EQ(loaded(name), nullptr) << name;
        ASSERT_FALSE(closer.isActive()) << "no detector window opened";
        ASSERT_STREQ(opened, expected) << "opened by " << pressed->objectName().toStdString();
        // The window manager gives the frame back its focus (the offscreen platform has none to do it).
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    }
    // Where the keyboard focus stands: the window and the caption of its picture button.
    std::string focusName() const
    {
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            return "nowhere";
        if (focus->window() != frame)
            return "outside the frame";
        QWidget *window = focus->parentWidget();
        while (window && !qobject_cast<Window *>(window))
            window = window->parentWidget();
        auto *button = qobject_cast<QAbstractButton *>(focus);
        return ((window ? window->objectName() : QStringLiteral("the frame")) + QLatin1Char(' ')
                + (button ? button->text() : QString::fromLatin1(focus->metaObject()->className())))
            .toStdString();
    }

    static constexpr const char *bothMaximized = "FrmMENUC maximized, FrmMENUA restored";
    static constexpr const char *bothRestored = "FrmMENUC restored, FrmMENUA restored";

    // A person's steps with the menus of the frame, each run as a person takes it.
    enum Step {
        DetectorCount, // 感知器台数, clicked by the mouse
        MenuBarRestore,
        MenuBarMinimize,
        MenuBarClose,
        TitleBarMaximize, // the buttons of the title bar of the menu in front
        TitleBarRestore,
        TitleBarMinimize,
        TitleBarClose,
        ClickFireAlarmMenu, // where its board shows behind the menu in front
        CtrlTab,
        FileEnd, // ファイル > 終了 in the frame's menu bar
        KeysFileEnd, // the same by the keys: Alt, ↓ to open ファイル, ↓ to 終了, Return
        DetectorWindow, // 一般居室 opened from the detector menu and closed
        WindowMenuToggles, // each command of the window menu of the menu in front that toggles
        Tab, // the key, where the focus stands
        Return,
        ReturnOpensDetectorWindow, // Return, and the detector window it opens closed
        ScreenReaderFocus, // a screen reader's focus on the fire-alarm menu's 中継器
        ElsewhereActive, // another program's window comes to front, with the focus
        ShiftTab,
        Right, // the arrow keys, where the focus stands
        Left,
        CtrlShiftTab, // the frame's key to the menu before
        CtrlTabThenTab, // Tab at once after Ctrl+Tab, before the frame's events have run
        AwayAndBack, // another program's window in front, then the frame back to front
        ReopenedWithScreenReaderFocus, // the frame closed and opened again, a screen reader's focus on 中継器 as it opens
        ScreenReaderFocusAway, // a screen reader's focus on 中継器 while another program is in front, then the frame back
    };
    static const char *stepName(Step step)
    {
        static const char *const names[] = {"感知器台数", "menu bar restore", "menu bar minimize", "menu bar close",
                                            "title bar maximize", "title bar restore", "title bar minimize",
                                            "title bar close", "click on the fire-alarm menu", "Ctrl+Tab",
                                            "ファイル > 終了", "ファイル > 終了 by the keys", "a detector window", "the window menu's toggles", "Tab",
                                            "Return", "Return on a detector window", "a screen reader's focus",
                                            "another program in front", "Shift+Tab", "→", "←", "Ctrl+Shift+Tab",
                                            "Ctrl+Tab and Tab at once", "another program in front and back",
                                            "the frame reopened, a screen reader's focus as it opens",
                                            "a screen reader's focus with another program in front"};
        static_assert(std::size(names) == ScreenReaderFocusAway + 1);
        return names[step];
    }
    void run(Step step)
    {
        switch (step) {
        case DetectorCount: mouseClick(child<QAbstractButton>(loaded("FrmMENUA"), QStringLiteral("Command3"))); break;
        case MenuBarRestore: clickTitleBarButton(QStyle::SC_MdiNormalButton); break;
        case MenuBarMinimize: clickTitleBarButton(QStyle::SC_MdiMinButton); break;
        case MenuBarClose: clickTitleBarButton(QStyle::SC_MdiCloseButton); break;
        case TitleBarMaximize: clickOwnTitleBarButton(QStyle::SC_TitleBarMaxButton); break;
        case TitleBarRestore: clickOwnTitleBarButton(QStyle::SC_TitleBarNormalButton); break;
        case TitleBarMinimize: clickOwnTitleBarButton(QStyle::SC_TitleBarMinButton); break;
        case TitleBarClose: clickOwnTitleBarButton(QStyle::SC_TitleBarCloseButton); break;
        case ClickFireAlarmMenu: clickWhereBoardShows("FrmMENUA"); break;
        case CtrlTab: ctrlTab(); break;
        case FileEnd: fileEnd(); break;
        case KeysFileEnd: {
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt);
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            auto *file = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            ASSERT_NE(file, nullptr);
            // The menu is on show before the next key, as a person sees it: the
            // window system's news of it comes while it is open.
            QCoreApplication::processEvents();
            QTest::keyClick(file, Qt::Key_Down);
            ASSERT_NE(file->activeAction(), nullptr);
            ASSERT_EQ(file->activeAction()->objectName(), "IDM_END");
            QTest::keyClick(file, Qt::Key_Return);
            break;
        }
        case DetectorWindow: openAndCloseDetectorWindow(); break;
        case WindowMenuToggles:
            for (QAction *command : frame->area()->currentSubWindow()->systemMenu()->actions())
                if (command->isCheckable())
                    command->trigger();
            break;
        case Tab:
        case ShiftTab:
        case Right:
        case Left:
        case Return: {
            static const std::map<Step, Qt::Key> keys = {
                {Tab, Qt::Key_Tab}, {ShiftTab, Qt::Key_Backtab}, {Right, Qt::Key_Right}, {Left, Qt::Key_Left}, {Return, Qt::Key_Return}};
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            QTest::keyClick(QApplication::focusWidget(), keys.at(step), step == ShiftTab ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        }
        case CtrlShiftTab: ctrlTab(true); break;
        case CtrlTabThenTab:
            ctrlTab();
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            break;
        case ReturnOpensDetectorWindow: openAndCloseDetectorWindow(true); break;
        case ElsewhereActive:
            elsewhere = std::make_unique<QLineEdit>();
            elsewhere->show();
            elsewhere->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(elsewhere.get()));
            elsewhere->setFocus();
            break;
        case ScreenReaderFocus: screenReaderFocus("FrmMENUA", 6); break;
        case AwayAndBack:
        case ScreenReaderFocusAway:
            run(ElsewhereActive);
            if (step == ScreenReaderFocusAway)
                screenReaderFocus("FrmMENUA", 6);
            frameToFront();
            break;
        case ReopenedWithScreenReaderFocus:
            frame->close();
            settle();
            ASSERT_EQ(loaded("MDIForm1"), nullptr);
            frame = qobject_cast<MDIForm1 *>(openWindow(QStringLiteral("MDIForm1")));
            ASSERT_NE(frame, nullptr);
            screenReaderFocus("FrmMENUA", 6);
            ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
            break;
        }
        settle();
    }
    // A screen reader's focus on picture button n of a menu, through its accessibility interface.
    static void screenReaderFocus(const char *menu, int n)
    {
        QAccessibleInterface *button =
            QAccessible::queryAccessibleInterface(child<QAbstractButton>(loaded(menu), QStringLiteral("Command%1").arg(n)));
        ASSERT_TRUE(button && button->actionInterface());
        button->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    }
    // The frame back to front after another program's window, as the window manager brings it.
    void frameToFront()
    {
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        elsewhere.reset();
    }
};

TEST_F(FireAlarmFrameLook, FireAlarmMenuStandsAsBeforeWhenTheDetectorMenuCloses)
{
    const std::vector<std::pair<const char *, std::function<void()>>> closings = {
        {"its 終了", [] { trigger(loaded("FrmMENUC"), "IDM_END"); }},
        {"its close button", [this] {
             if (subWindow("FrmMENUC")->isMaximized())
                 clickTitleBarButton(QStyle::SC_MdiCloseButton);
             else
                 clickOwnTitleBarButton(QStyle::SC_TitleBarCloseButton);
         }},
        {"its 終了 after a detector window", [this] {
             openAndCloseDetectorWindow();
             trigger(loaded("FrmMENUC"), "IDM_END");
         }},
    };
    openFrame();
    // As the frame opens the menu, then restored by the user to its normal size.
    for (const bool restored : {false, true}) {
        if (restored) {
            clickTitleBarButton(QStyle::SC_MdiNormalButton);
            settle();
            EXPECT_EQ(loaded("FrmMENUA")->size(), board("FrmMENUA")); // its whole board, not a title bar
        }
        const std::string before = look("FrmMENUA");
        EXPECT_EQ(unreached("FrmMENUA"), "");
        for (const auto &[way, close] : closings) {
            SCOPED_TRACE(std::string(restored ? "restored, " : "maximized, ") + way);
            mouseClick(child<QAbstractButton>(loaded("FrmMENUA"), QStringLiteral("Command3")));
            settle();
            ASSERT_NE(loaded("FrmMENUC"), nullptr);
            // Behind the detector menu, which opens in the frame's mode, it stands
            // restored with its whole board at the frame's top left.
            EXPECT_EQ(stand(), restored ? "FrmMENUC restored, FrmMENUA restored" : "FrmMENUC maximized, FrmMENUA restored");
            EXPECT_EQ(subWindow("FrmMENUA")->pos(), QPoint(0, 0));
            EXPECT_EQ(loaded("FrmMENUA")->size(), board("FrmMENUA"));
            EXPECT_EQ(unreached("FrmMENUC"), "");
            EXPECT_EQ(frameMenus(), "FrmMENUC");
            close();
            settle();
            EXPECT_EQ(loaded("FrmMENUC"), nullptr);
            EXPECT_EQ(frame->area()->subWindowList().size(), 1);
            EXPECT_EQ(look("FrmMENUA"), before);
            EXPECT_EQ(unreached("FrmMENUA"), "");
            EXPECT_EQ(frameMenus(), "FrmMENUA");
        }
    }
}

// The frame's other ways in and out leave each menu standing as it stood.
TEST_F(FireAlarmFrameLook, FrameReopenedOrAMenuClosedLeavesTheOtherStanding)
{
    openFrame();
    const std::string menuA = look("FrmMENUA");
    click(loaded("FrmMENUA"), "Command3");
    settle();
    const std::string menuC = look("FrmMENUC");
    EXPECT_EQ(menuC, menuA); // each fills the frame in front
    const std::string behind = look("FrmMENUA");

    openWindow(QStringLiteral("MDIForm1")); // the main menu's button again: nothing moves
    click(loaded("FrmMENUA"), "Command3"); // pressed behind the detector menu, as a screen reader can: its caption only
    settle();
    EXPECT_EQ(look("FrmMENUA"), behind);
    EXPECT_EQ(look("FrmMENUC"), menuC);
    EXPECT_EQ(unreached("FrmMENUC"), "");

    trigger(loaded("FrmMENUA"), "IDM_END"); // the menu behind goes; the one in front stays as it is
    settle();
    EXPECT_EQ(look("FrmMENUA"), "not in the frame");
    EXPECT_EQ(look("FrmMENUC"), menuC);
    EXPECT_EQ(unreached("FrmMENUC"), "");
    EXPECT_EQ(frameMenus(), "FrmMENUC");

    frame->close();
    settle();
    openFrame();
    EXPECT_EQ(look("FrmMENUA"), menuA);
    EXPECT_EQ(unreached("FrmMENUA"), "");
    click(loaded("FrmMENUA"), "Command3");
    trigger(loaded("FrmMENUC"), "IDM_END");
    settle();
    EXPECT_EQ(look("FrmMENUA"), menuA);
    EXPECT_EQ(unreached("FrmMENUA"), "");
}

// A person's ways with the menus of the frame, as sequences of steps: after each
// step the menus stand as the row says, and the frame keeps its rules (brokenRules).
TEST_F(FireAlarmFrameLook, WindowButtonsAndCaptionBelongToTheMenuInFront)
{
    const struct
    {
        const char *name;
        std::vector<std::pair<Step, const char *>> steps; // each with how the menus stand after it
    } sequences[] = {
        {"the detector menu restored over the maximized fire-alarm menu",
         {{DetectorCount, bothMaximized},
          {MenuBarRestore, bothRestored},
          {TitleBarClose, "FrmMENUA restored"},
          {DetectorCount, bothRestored},
          {TitleBarMaximize, bothMaximized},
          {FileEnd, "FrmMENUA maximized"}}},
        {"Ctrl+Tab between the menus",
         {{MenuBarRestore, "FrmMENUA restored"},
          {DetectorCount, bothRestored},
          {CtrlTab, "FrmMENUA restored, FrmMENUC restored"},
          {TitleBarMaximize, "FrmMENUA maximized, FrmMENUC restored"},
          {CtrlTab, bothMaximized},
          {MenuBarClose, "FrmMENUA maximized"}}},
        {"the menu in front minimized",
         {{DetectorCount, bothMaximized},
          {MenuBarMinimize, "FrmMENUA maximized, FrmMENUC minimized"},
          {CtrlTab, bothMaximized},
          {MenuBarRestore, bothRestored},
          {TitleBarMinimize, "FrmMENUA restored, FrmMENUC minimized"},
          {FileEnd, "FrmMENUC minimized"}}},
        {"a click on the menu behind, and a detector window",
         {{MenuBarRestore, "FrmMENUA restored"},
          {DetectorCount, bothRestored},
          {DetectorWindow, bothRestored},
          {ClickFireAlarmMenu, "FrmMENUA restored, FrmMENUC restored"},
          {CtrlTab, bothRestored},
          {FileEnd, "FrmMENUA restored"}}},
        {"the maximized menus closed one after the other",
         {{DetectorCount, bothMaximized},
          {DetectorWindow, bothMaximized},
          {MenuBarMinimize, "FrmMENUA maximized, FrmMENUC minimized"},
          {FileEnd, "FrmMENUC maximized"},
          {MenuBarClose, ""}}},
        {"the window menu's toggles, and the detector menu closed by the menu bar",
         {{WindowMenuToggles, "FrmMENUA maximized"},
          {DetectorCount, bothMaximized},
          {MenuBarClose, "FrmMENUA maximized"},
          {MenuBarClose, ""}}},
    };
    for (const auto &sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        openFrame();
        EXPECT_EQ(brokenRules(), "");
        for (const auto &[step, after] : sequence.steps) {
            SCOPED_TRACE(stepName(step));
            run(step);
            if (HasFatalFailure())
                return;
            EXPECT_EQ(stand(), after);
            EXPECT_EQ(brokenRules(), "");
        }
        frame->close();
        settle();
        ASSERT_EQ(loaded("MDIForm1"), nullptr);
    }
}

// The keyboard's ways with the menus, as sequences of steps: after each step the
// menus stand as the row says and the focus is where it says, and Return presses
// the button with the focus.
class FireAlarmMenuFocus : public FireAlarmFrameLook
{
protected:
    static constexpr const char *alarmFront = "FrmMENUA maximized";
    static constexpr const char *alarmRestored = "FrmMENUA restored";
    static constexpr const char *receiver = "FrmMENUA 受信機";
    static constexpr const char *detectorCount = "FrmMENUA 感知器台数";
    static constexpr const char *callPoint = "FrmMENUA 発信機";
    static constexpr const char *relay = "FrmMENUA 中継器";
    static constexpr const char *generalRoom = "FrmMENUC 一般居室";
    static constexpr const char *narrowRoom = "FrmMENUC 細長い居室等";
    struct Row
    {
        Step step;
        const char *stand, *focus; // how the menus stand after the step, and where the focus is
        int times = 1; // the step taken so many times over
    };
    struct Sequence
    {
        const char *name;
        std::vector<Row> steps;
    };
    void runSequences(const std::vector<Sequence> &sequences)
    {
        for (const auto &sequence : sequences) {
            SCOPED_TRACE(sequence.name);
            openFrame();
            ASSERT_EQ(focusName(), receiver);
            for (const auto &[step, stand, focus, times] : sequence.steps) {
                SCOPED_TRACE(stepName(step));
                for (int i = 0; i < times; ++i) {
                    run(step);
                    if (HasFatalFailure())
                        return;
                }
                EXPECT_EQ(this->stand(), stand);
                EXPECT_EQ(focusName(), focus);
            }
            frame->close();
            settle();
            ASSERT_EQ(loaded("MDIForm1"), nullptr);
        }
    }
};

// Each menu keeps the picture button the user left the focus on through every
// change of its window state.
TEST_F(FireAlarmMenuFocus, EachMenuKeepsItsFocusThroughItsWindowStates)
{
    runSequences({
        {"to the detector menu and back, by 終了, the close button and after a detector window",
         {{Tab, alarmFront, "FrmMENUA 無窓階ﾁｪｯｸ"},
          {Tab, alarmFront, detectorCount},
          {Return, bothMaximized, generalRoom},
          {FileEnd, alarmFront, detectorCount},
          {Return, bothMaximized, generalRoom},
          {MenuBarClose, alarmFront, detectorCount},
          {Return, bothMaximized, generalRoom},
          {ReturnOpensDetectorWindow, bothMaximized, generalRoom},
          {KeysFileEnd, alarmFront, detectorCount},
          {Return, bothMaximized, generalRoom}}},
        {"in the frame's restored mode, Ctrl+Tab each way and maximized",
         {{MenuBarRestore, "FrmMENUA restored", receiver},
          {Tab, "FrmMENUA restored", "FrmMENUA 無窓階ﾁｪｯｸ"},
          {Tab, "FrmMENUA restored", detectorCount},
          {Return, bothRestored, generalRoom},
          {Tab, bothRestored, narrowRoom},
          {CtrlTab, "FrmMENUA restored, FrmMENUC restored", detectorCount},
          {CtrlTab, bothRestored, narrowRoom},
          {TitleBarMaximize, bothMaximized, narrowRoom},
          {CtrlTab, "FrmMENUA maximized, FrmMENUC restored", detectorCount},
          {CtrlTab, bothMaximized, narrowRoom},
          {MenuBarRestore, bothRestored, narrowRoom},
          {TitleBarClose, "FrmMENUA restored", detectorCount},
          {Return, bothRestored, generalRoom}}},
        {"a menu back in front from minimized",
         {{Tab, alarmFront, "FrmMENUA 無窓階ﾁｪｯｸ"},
          {Tab, alarmFront, detectorCount},
          {Return, bothMaximized, generalRoom},
          {Tab, bothMaximized, narrowRoom},
          {MenuBarMinimize, "FrmMENUA maximized, FrmMENUC minimized", detectorCount},
          {KeysFileEnd, "FrmMENUC maximized", narrowRoom},
          {ReturnOpensDetectorWindow, "FrmMENUC maximized", narrowRoom},
          {MenuBarRestore, "FrmMENUC restored", narrowRoom}}},
        {"the mouse on 感知器台数, then the keyboard",
         {{DetectorCount, bothMaximized, generalRoom},
          {FileEnd, alarmFront, receiver},
          {Return, alarmFront, receiver}}},
        {"the menu alone restored, minimized and maximized; a screen reader's focus on the menu behind",
         {{Tab, alarmFront, "FrmMENUA 無窓階ﾁｪｯｸ"},
          {Tab, alarmFront, detectorCount},
          {Tab, alarmFront, callPoint},
          {MenuBarRestore, "FrmMENUA restored", callPoint},
          {TitleBarMinimize, "FrmMENUA minimized", "MDIForm1 QMdiSubWindow"},
          {TitleBarRestore, "FrmMENUA restored", callPoint},
          {TitleBarMaximize, alarmFront, callPoint},
          {ElsewhereActive, alarmFront, "outside the frame"},
          {MenuBarRestore, "FrmMENUA restored", callPoint}, // the click brings the frame to front
          {TitleBarMaximize, alarmFront, callPoint},
          {DetectorCount, bothMaximized, generalRoom},
          {ScreenReaderFocus, "FrmMENUA maximized, FrmMENUC restored", "FrmMENUA 中継器"},
          {CtrlTab, bothMaximized, generalRoom},
          {CtrlTab, "FrmMENUA maximized, FrmMENUC restored", "FrmMENUA 中継器"}}},
    });
    // Return pressed no button but the ones the rows open.
    EXPECT_FALSE(WindowRegistry::instance().isLoaded(QStringLiteral("Form10")));
    EXPECT_EQ(appTitle(), QStringLiteral("感知器計算"));
}

// Each way a menu becomes the active one again gives it back the button the user
// left it on, however the focus got there: Tab or Shift+Tab round either end of
// the board, the arrow keys, or a screen reader. A key right after the activation
// moves on from that button.
TEST_F(FireAlarmMenuFocus, EachActivationGivesBackTheButtonTheUserLeft)
{
    const char *const detectorMinimized = "FrmMENUA maximized, FrmMENUC minimized";
    const char *const alarmOverDetector = "FrmMENUA maximized, FrmMENUC restored";
    const char *const alarmOverRestored = "FrmMENUA restored, FrmMENUC restored";
    runSequences({
        {"Shift+Tab round the fire-alarm menu's start; the detector menu over it minimized, Ctrl+Tab, 終了; a screen reader's focus on it behind",
         {{ShiftTab, alarmFront, "FrmMENUA "},
          {ShiftTab, alarmFront, detectorCount, 5},
          {Return, bothMaximized, generalRoom},
          {MenuBarMinimize, detectorMinimized, detectorCount},
          {Return, detectorMinimized, detectorCount}, // the detector menu is open: its caption only
          {CtrlTab, bothMaximized, generalRoom},
          {CtrlShiftTab, alarmOverDetector, detectorCount},
          {CtrlTab, bothMaximized, generalRoom},
          {FileEnd, alarmFront, detectorCount},
          {Return, bothMaximized, generalRoom},
          {ScreenReaderFocus, alarmOverDetector, relay},
          {CtrlTab, bothMaximized, generalRoom},
          {CtrlTab, alarmOverDetector, relay},
          {CtrlTab, bothMaximized, generalRoom},
          {MenuBarMinimize, detectorMinimized, relay},
          {ShiftTab, detectorMinimized, "FrmMENUA 地区音響装置"}}},
        {"Tab round past either menu's end; the detector menu minimized and back",
         {{Tab, alarmFront, "FrmMENUA ", 7},
          {Tab, alarmFront, receiver},
          {Tab, alarmFront, detectorCount, 2},
          {Return, bothMaximized, generalRoom},
          {MenuBarMinimize, detectorMinimized, detectorCount},
          {CtrlTab, bothMaximized, generalRoom},
          {Tab, bothMaximized, "FrmMENUC 予備", 7},
          {Tab, bothMaximized, narrowRoom, 2},
          {MenuBarMinimize, detectorMinimized, detectorCount},
          {CtrlTab, bothMaximized, narrowRoom},
          {ReturnOpensDetectorWindow, bothMaximized, narrowRoom},
          {Left, bothMaximized, generalRoom},
          {Left, bothMaximized, "FrmMENUC 予備"},
          {CtrlTab, alarmOverDetector, detectorCount},
          {CtrlTab, bothMaximized, "FrmMENUC 予備"},
          {Right, bothMaximized, generalRoom}}},
        {"restored, Tab round the detector menu's end; Ctrl+Tab away and back",
         {{MenuBarRestore, alarmRestored, receiver},
          {Tab, alarmRestored, detectorCount, 2},
          {Return, bothRestored, generalRoom},
          {Tab, bothRestored, narrowRoom, 9},
          {CtrlTab, alarmOverRestored, detectorCount},
          {CtrlTab, bothRestored, narrowRoom},
          {ReturnOpensDetectorWindow, bothRestored, narrowRoom},
          {CtrlShiftTab, alarmOverRestored, detectorCount},
          {CtrlShiftTab, bothRestored, narrowRoom},
          {ReturnOpensDetectorWindow, bothRestored, narrowRoom}}},
        {"restored, Shift+Tab round the fire-alarm menu's start; Ctrl+Tab, a click, a minimize and a close bring it back",
         {{MenuBarRestore, alarmRestored, receiver},
          {ShiftTab, alarmRestored, detectorCount, 6},
          {Return, bothRestored, generalRoom},
          {CtrlTab, alarmOverRestored, detectorCount},
          {CtrlTab, bothRestored, generalRoom},
          {ClickFireAlarmMenu, alarmOverRestored, detectorCount},
          {CtrlTab, bothRestored, generalRoom},
          {TitleBarMinimize, "FrmMENUA restored, FrmMENUC minimized", detectorCount},
          {CtrlTab, "FrmMENUC minimized, FrmMENUA restored", "MDIForm1 QMdiSubWindow"},
          {TitleBarClose, alarmRestored, detectorCount},
          {Return, bothRestored, generalRoom}}},
        {"restored, a screen reader's focus on the menu behind; Ctrl+Tab away and back, the menu over it minimized",
         {{MenuBarRestore, alarmRestored, receiver},
          {Tab, alarmRestored, callPoint, 3},
          {DetectorCount, bothRestored, generalRoom},
          {ScreenReaderFocus, alarmOverRestored, relay},
          {CtrlTab, bothRestored, generalRoom},
          {CtrlTab, alarmOverRestored, relay},
          {CtrlTab, bothRestored, generalRoom},
          {TitleBarMinimize, "FrmMENUA restored, FrmMENUC minimized", relay},
          {Right, "FrmMENUA restored, FrmMENUC minimized", "FrmMENUA データ検索"}}},
        {"a key right after an activation; a screen reader's focus as the frame opens, another program in front",
         {{Tab, alarmFront, detectorCount, 2},
          {Return, bothMaximized, generalRoom},
          {CtrlTabThenTab, alarmOverDetector, callPoint},
          {CtrlTabThenTab, bothMaximized, narrowRoom},
          {ReopenedWithScreenReaderFocus, alarmFront, relay},
          {AwayAndBack, alarmFront, relay},
          {Tab, alarmFront, "FrmMENUA データ検索"},
          {CtrlTab, alarmFront, "FrmMENUA データ検索"},
          {ScreenReaderFocusAway, alarmFront, relay},
          {Tab, alarmFront, "FrmMENUA データ検索"},
          {DetectorCount, bothMaximized, generalRoom},
          {ScreenReaderFocusAway, alarmOverDetector, relay},
          {CtrlTab, bothMaximized, generalRoom},
          {CtrlTab, alarmOverDetector, relay}}},
    });
}

// A seeded random walk over a person's steps with the frame, the keys and a screen
// reader's focus on any button among them, checking after every step that the
// menu in front has the focus on the button the user last left it on. The seed
// is one that found a menu handed a button the user had not left it on.
TEST_F(FireAlarmMenuFocus, RandomStepsLeaveTheMenuInFrontOnTheUsersButton)
{
    // KB_FOCUS_WALK_SEED and KB_FOCUS_WALK_STEPS walk elsewhere, as when hunting a fault.
    bool given = false;
    const unsigned asked = qEnvironmentVariable("KB_FOCUS_WALK_SEED").toUInt(&given);
    const unsigned seed = given ? asked : 1;
    const int steps = qEnvironmentVariableIsSet("KB_FOCUS_WALK_STEPS") ? qEnvironmentVariableIntValue("KB_FOCUS_WALK_STEPS") : 400;
    std::mt19937 random(seed);
    const auto chance = [&random](int n) { return int(random() % unsigned(n)); };
    // The button (1 to 8, its Tab place) that the user last left each open menu on.
    std::map<std::string, int> kept;
    const auto reopen = [&] {
        if (frame)
            frame->close();
        settle();
        openFrame();
        kept = {{"FrmMENUA", 1}};
    };
    const auto menuOf = [](QMdiSubWindow *sub) { return sub ? menuName(sub).toStdString() : std::string(); };
    // The menu in front and the button of it with the focus, as "FrmMENUA Command3".
    const auto focusedButton = [this]() -> std::string {
        QWidget *focus = QApplication::focusWidget();
        auto *button = qobject_cast<QAbstractButton *>(focus);
        if (!button)
            return focusName();
        return (button->parentWidget()->parentWidget()->objectName() + QLatin1Char(' ') + button->objectName()).toStdString();
    };
    std::vector<std::string> trail;
    reopen();
    for (int n = 0; n < steps && !HasFailure(); ++n) {
        QMdiSubWindow *front = frame->area()->currentSubWindow();
        const std::string menu = menuOf(front);
        const bool onShow = front && !front->isMinimized();
        const bool maximized = front && front->isMaximized();
        // A menu closed now and then, so that the walk goes deep between reopenings.
        const bool mayClose = chance(4) == 0;
        std::vector<std::pair<std::string, std::function<void()>>> choices;
        const auto offer = [&](Step step, std::function<void()> after = {}) {
            choices.emplace_back(stepName(step), [this, step, after] {
                run(step);
                if (after)
                    after();
            });
        };
        if (onShow) {
            const auto move = [&kept, menu](int by) { return [&kept, menu, by] { kept[menu] = (kept[menu] + by + 7) % 8 + 1; }; };
            offer(Tab, move(1));
            offer(ShiftTab, move(-1));
            offer(Right, move(1));
            offer(Left, move(-1));
            offer(CtrlTabThenTab, [this, &kept, menuOf] {
                if (QMdiSubWindow *now = frame->area()->currentSubWindow(); now && !now->isMinimized())
                    kept[menuOf(now)] = kept[menuOf(now)] % 8 + 1;
            });
            const int button = kept[menu];
            if (menu == "FrmMENUC" && button <= 4)
                offer(ReturnOpensDetectorWindow);
            else
                offer(Return, [&kept, menu, button] {
                    if (menu == "FrmMENUA" && button == 3 && !kept.count("FrmMENUC"))
                        kept["FrmMENUC"] = 1;
                });
            if (mayClose)
                offer(KeysFileEnd, [&kept, menu] { kept.erase(menu); });
            if (menu == "FrmMENUA")
                offer(DetectorCount, [&kept] { kept.emplace("FrmMENUC", 1); });
            else
                offer(DetectorWindow);
        }
        offer(CtrlTab);
        offer(CtrlShiftTab);
        if (mayClose)
            offer(FileEnd, [&kept, menu] { kept.erase(menu); });
        if (maximized) {
            offer(MenuBarRestore);
            offer(MenuBarMinimize);
            if (mayClose)
                offer(MenuBarClose, [&kept, menu] { kept.erase(menu); });
        } else {
            offer(front && front->isMinimized() ? TitleBarRestore : TitleBarMinimize);
            offer(TitleBarMaximize);
            if (mayClose)
                offer(TitleBarClose, [&kept, menu] { kept.erase(menu); });
        }
        QMdiSubWindow *alarm = subWindow("FrmMENUA");
        if (alarm && !alarm->isMinimized() && !(maximized && front != alarm))
            offer(ClickFireAlarmMenu);
        offer(AwayAndBack);
        // A screen reader's focus on any button of a menu on show, there or with another program in front.
        for (const auto &open : kept)
            if (QMdiSubWindow *sub = subWindow(open.first.c_str()); sub && !sub->isMinimized()) {
                const std::string name = open.first;
                const int target = 1 + chance(8);
                const bool away = chance(2);
                choices.emplace_back(
                    (away ? "with another program in front, a screen reader's focus on " : "a screen reader's focus on ") + name
                        + " Command" + std::to_string(target),
                    [this, &kept, name, target, away] {
                        if (away)
                            run(ElsewhereActive);
                        screenReaderFocus(name.c_str(), target);
                        if (away)
                            frameToFront();
                        settle();
                        kept[name] = target;
                    });
            }
        const auto &[what, act] = choices[chance(int(choices.size()))];
        trail.push_back(what);
        act();
        if (HasFatalFailure())
            break;
        trail.back() += ": " + stand() + "; " + focusedButton();
        std::string openMenus;
        for (const char *name : {"FrmMENUA", "FrmMENUC"})
            if (loaded(name))
                openMenus += std::string(openMenus.empty() ? "" : " ") + name;
        std::string modelled;
        for (const auto &entry : kept)
            modelled += (modelled.empty() ? "" : " ") + entry.first;
        // The seed, the step and the way there, for a failure to be walked again.
        const auto walked = [&] {
            return "seed " + std::to_string(seed) + ", step " + std::to_string(n + 1) + " of these:\n"
                   + std::accumulate(trail.begin(), trail.end(), std::string(),
                                     [](std::string a, const std::string &b) { return a + "  " + b + "\n"; });
        };
        ASSERT_EQ(openMenus, modelled) << walked();
        if (kept.empty()) {
            trail.push_back("the frame closed and opened again");
            reopen();
            continue;
        }
        // The rule: the menu in front, on show, has the focus on the user's button.
        QMdiSubWindow *now = frame->area()->currentSubWindow();
        ASSERT_NE(now, nullptr);
        if (now->isMinimized())
            continue;
        const std::string expected = menuOf(now) + " Command" + std::to_string(kept[menuOf(now)]);
        EXPECT_EQ(focusedButton(), expected) << walked();
    }
    if (frame)
        frame->close();
    settle();
}

TEST_F(FireAlarmGui, CalculatorLooksUpCalculatesAndKeepsItsRows)
{
    Window *w = openWindow(QStringLiteral("Frm1"));
    EXPECT_EQ(w->windowTitle(), "感知器台数計算(一般居室)");
    EXPECT_EQ(text(w, "Text1"), "1");
    EXPECT_FALSE(child<QLineEdit>(w, QStringLiteral("Text7"))->isEnabled());
    EXPECT_EQ(child<QComboBox>(w, QStringLiteral("Combo4"))->itemText(0), "本社ビル");
    setCombo(w, "Combo4", QStringLiteral("本社ビル"));
    setCombo(w, "Combo5", QStringLiteral("事務室"));
    setText(w, "Text4", QStringLiteral("10"));
    setText(w, "Text5", QStringLiteral("20"));
    click(w, "Command3");
    EXPECT_TRUE(child<QRadioButton>(w, QStringLiteral("Option1(2)"))->isChecked());
    EXPECT_TRUE(child<QRadioButton>(w, QStringLiteral("Option2(0)"))->isChecked());
    EXPECT_EQ(child<QComboBox>(w, QStringLiteral("Combo1"))->currentText(), "煙感知器");
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("Label16"))->text(), "感知器、天井及び梁の高さを確認後「計算」をクリックして下さい。");

    // Enter in a combo box presses 計算 once: one box for the missing room name.
    setCombo(w, "Combo5", QString());
    EXPECT_TRUE(folder.messages().isEmpty());
    QTest::keyClick(child<QComboBox>(w, QStringLiteral("Combo4"))->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(folder.messages(), QStringList{"現場名称及び部屋名称を入力して下さい。"});
    folder.fake().messages.clear();
    setCombo(w, "Combo5", QStringLiteral("事務室"));

    QTest::keyClick(child<QLineEdit>(w, QStringLiteral("Text4")), Qt::Key_Return); // Enter presses 計算
    EXPECT_EQ(text(w, "Text7"), "2");
    EXPECT_TRUE(child<QLineEdit>(w, QStringLiteral("Text7"))->isEnabled());
    auto *grid = child<FlexGrid>(w, QStringLiteral("MSFlexGrid1"));
    EXPECT_EQ(grid->textMatrix(1, 6), "0.6m未満");
    EXPECT_EQ(grid->textMatrix(1, 8), "２種");

    // Save, clear the table, open again.
    const QString file = folder.path(QStringLiteral("rooms.qvx"));
    folder.fake().fileAnswers = {file, file};
    trigger(w, "IDM_DSAVE");
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("Label1"))->text(), "計算結果データ－を保存しました。");
    trigger(w, "IDM_GRCLA");
    EXPECT_EQ(grid->textMatrix(1, 1), "");
    trigger(w, "IDM_DOPEN");
    EXPECT_EQ(grid->textMatrix(1, 10), "2");
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("Label1"))->text(), "ファイルより結果データ－を読み込みました。");

    // The export opens one workbook and gives the window back.
    trigger(w, "IDM_EXLSAVE");
    EXPECT_EQ(folder.fake().openedDocuments.size(), 1);
    EXPECT_TRUE(w->isEnabled());

    // The picked row outlives the window.
    grid->clickCell(1, 3);
    trigger(w, "IDM_END");
    QCoreApplication::processEvents();
    w = openWindow(QStringLiteral("Frm1"));
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("Label1"))->text(), "感知器台数計算　(一般居室)");
    EXPECT_EQ(child<FlexGrid>(w, QStringLiteral("MSFlexGrid1"))->textMatrix(1, 1), "");
    click(w, "Command1");
    EXPECT_EQ(text(w, "Text1"), "1");
    EXPECT_EQ(text(w, "Text4"), "0");
    EXPECT_TRUE(folder.messages().isEmpty()) << folder.messages().join('\n').toStdString();
}

// A box of the calculation stands over the window as the calculation has left it
// so far: a refused narrow room shows no width, depth or earlier count behind it.
TEST_F(FireAlarmGui, NarrowRoomBoxStandsOverEmptiedBoxes)
{
    struct Watching : FakeDialogs
    {
        std::function<void()> onMessage;
        void message(const QString &text) override
        {
            FakeDialogs::message(text);
            onMessage();
        }
    } watching;
    Window *w = openWindow(QStringLiteral("Frm1"));
    QStringList shownOver;
    watching.onMessage = [&] {
        QStringList texts;
        for (const char *box : {"Text4", "Text5", "Text3", "Text6", "Text7"})
            texts << text(w, box);
        shownOver << texts.join('|');
        EXPECT_FALSE(child<QLineEdit>(w, QStringLiteral("Text7"))->isEnabled());
    };
    setDialogs(&watching);

    setCombo(w, "Combo4", QStringLiteral("本社ビル"));
    setCombo(w, "Combo5", QStringLiteral("事務室"));
    setText(w, "Text4", QStringLiteral("10"));
    setText(w, "Text5", QStringLiteral("20"));
    click(w, "Command3");
    child<QRadioButton>(w, QStringLiteral("Option1(3)"))->click(); // smoke ３種: narrow from 20 m
    click(w, "Command2");
    EXPECT_EQ(text(w, "Text7"), "4");
    setText(w, "Text4", QStringLiteral("2"));
    click(w, "Command2");
    setDialogs(&folder.fake());
    EXPECT_EQ(watching.messages, QStringList{"間口が３m未満の部屋は細長い部屋にて計算して下さい。"});
    EXPECT_EQ(shownOver, QStringList{"||||"});
}

TEST_F(FireAlarmGui, VariantsShowTheirTypeAndColours)
{
    auto colour = [](QWidget *w, QPalette::ColorRole role) { return w->palette().color(role).name(); };
    struct Case
    {
        const char *form;
        double title, buttons;
        const char *search, *calc, *next, *reload, *headings, *resultsFace;
    };
    const Case cases[] = {
        {"Frm1", 14.25, 15.75, "#ff8000", "#8080ff", "#ffff00", "#ffc080", "#ffffff", "IPAPMincho"},
        {"Frm2", 14.25, 15.75, "#ff8000", "#8080ff", "#ffff00", "#8080ff", "#ffffff", "IPAPMincho"},
        {"Frm3", 14.25, 15.75, "#ff8000", "#8080ff", "#ffff00", "#ffc080", "#c0ffff", "IPAPMincho"},
        {"Form4", 15.75, 14.25, "#ff8080", "#ff8080", "#ff8080", "#8080ff", "", "IPAPGothic"},
    };
    for (const Case &c : cases) {
        Window *w = openWindow(QString::fromLatin1(c.form));
        EXPECT_EQ(child<QLabel>(w, QStringLiteral("Label1"))->font().pointSizeF(), c.title) << c.form;
        EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("Text7"))->font().pointSizeF(), 14.25) << c.form;
        EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("Text4"))->font().pointSizeF(), 12) << c.form;
        EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("Text4"))->font().family(), "IPAPGothic") << c.form;
        auto *search = child<QPushButton>(w, QStringLiteral("Command3"));
        EXPECT_EQ(search->font().pointSizeF(), c.buttons) << c.form;
        EXPECT_EQ(child<QPushButton>(w, QStringLiteral("Command2"))->font().pointSizeF(), c.buttons) << c.form;
        EXPECT_EQ(colour(search, QPalette::Button), c.search) << c.form;
        EXPECT_EQ(colour(child<QPushButton>(w, QStringLiteral("Command2")), QPalette::Button), c.calc) << c.form;
        EXPECT_EQ(colour(child<QPushButton>(w, QStringLiteral("Command4")), QPalette::Button), c.next) << c.form;
        EXPECT_EQ(colour(child<QPushButton>(w, QStringLiteral("Command1")), QPalette::Button), c.reload) << c.form;
        auto *grid = child<FlexGrid>(w, QStringLiteral("MSFlexGrid1"));
        if (*c.headings)
            EXPECT_EQ(colour(grid->verticalHeader(), QPalette::Button), c.headings) << c.form;
        else // the system's button face
            EXPECT_EQ(grid->verticalHeader()->palette().color(QPalette::Button), QApplication::palette().color(QPalette::Button));
        const char *results = QByteArray(c.form) == "Form4" ? "Frame3" : "Frame1";
        EXPECT_EQ(child<QWidget>(w, QString::fromLatin1(results))->font().family(), c.resultsFace) << c.form;
        EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("Text3"))->font().family(), "IPAPGothic") << c.form;
    }
}

TEST_F(FireAlarmGui, VariantsDifferInMenusEnterAndPrintText)
{
    Window *w = openWindow(QStringLiteral("Form4"));
    EXPECT_EQ(child<QAction>(w, QStringLiteral("IDM_OFFICE"))->text(), "事務所");
    EXPECT_EQ(child<QAction>(w, QStringLiteral("IDM_GRCLA"))->text(), "表をクリア");
    EXPECT_NE(w->findChild<QLineEdit *>(QStringLiteral("Text2")), nullptr);
    setText(w, "Text4", QStringLiteral("10"));
    QTest::keyClick(child<QLineEdit>(w, QStringLiteral("Text4")), Qt::Key_Return);
    EXPECT_TRUE(folder.messages().isEmpty()); // Enter does not press 計算 here

    Window *narrow = openWindow(QStringLiteral("Frm2"));
    EXPECT_EQ(narrow->findChild<QLineEdit *>(QStringLiteral("Text6")), nullptr);
    EXPECT_EQ(child<QAction>(narrow, QStringLiteral("IDM_PRINT"))->text(), "印刷");
    trigger(narrow, "IDM_PRINT");
    EXPECT_EQ(folder.messages(), QStringList{"プリントを中止しました｡IDM_PRINT \""});

    Window *row = openWindow(QStringLiteral("Frm3"));
    EXPECT_NE(row->findChild<QMenu *>(QStringLiteral("IDM_HYIUJI")), nullptr);
    trigger(row, "IDM_HOSPITAL");
    EXPECT_EQ(child<QComboBox>(row, QStringLiteral("Combo5"))->count(), 4); // 事務室, END, empty; an empty hospital block
}

} // namespace
