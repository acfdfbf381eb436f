#include "firealarmmenus.h"

#include "dialogs.h"
#include "fieldbinding.h"
#include "registry.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QWindowStateChangeEvent>

namespace kb {

namespace {

QColor bgr(unsigned value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

void fill(QWidget *w, const QColor &color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QAction *menuItem(QMenu *menu, const char *name, const QString &caption)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

// A menu's sub-window, which keeps the picture button the user left the focus on:
// the one that the keys (Tab, Shift+Tab, the arrows) or a screen reader last gave
// the focus to. Qt moves the focus on its own as it changes a sub-window's state
// (restoring or maximizing hides the sub-window for the resize, which passes the
// focus on to the next button; minimizing leaves it on the sub-window itself), and
// as it activates one (it gives back the button the focus had as the menu went
// behind, or moves on from it by the way the focus last entered the sub-window).
// None of that is the user's: the kept button takes the focus back after every
// change of state, at the start of every activation, before Qt chooses, and
// whenever the sub-window itself gets the focus (a click on the board).
class MenuWindow : public QMdiSubWindow
{
public:
    // Added to the area before it takes the menu: the menu then finds its
    // place, font and palette once, as in a sub-window the area makes itself.
    MenuWindow(QMdiArea *area, Window *menu) : QMdiSubWindow(area->viewport())
    {
        area->addSubWindow(this);
        setWidget(menu);
        // The sub-window's frame is no stop of Tab, as in every multiple-document
        // frame: Tab goes round the menu's buttons, one key one button.
        setFocusPolicy(Qt::ClickFocus);
        // Seen as the focus arrives, before the sub-window activates a menu the
        // focus enters (a screen reader's focus on a button of a menu behind).
        for (QAbstractButton *button : menu->centralWidget()->findChildren<QAbstractButton *>())
            button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt's sub-window filters the events of its menu and of the frame too.
        auto *button = qobject_cast<QAbstractButton *>(watched);
        if (button && event->type() == QEvent::FocusIn && !m_changingState && button->isVisible())
            m_kept = button;
        return QMdiSubWindow::eventFilter(watched, event);
    }

    void changeEvent(QEvent *event) override
    {
        if (event->type() != QEvent::WindowStateChange) {
            QMdiSubWindow::changeEvent(event);
            return;
        }
        // The menu becomes the active one: Qt has set the state and chooses a
        // button once the signals of the activation have run, unless the focus
        // is in the menu by then.
        const bool activating = !(static_cast<QWindowStateChangeEvent *>(event)->oldState() & Qt::WindowActive)
                                && (windowState() & Qt::WindowActive);
        {
            // Where the focus goes meanwhile is Qt's doing, not the user's.
            const QScopedValueRollback<bool> changing(m_changingState, true);
            QMdiSubWindow::changeEvent(event);
        }
        focusKeptButton(activating ? Activated : StateChanged);
    }

    // The sub-window itself has the focus: a click on the menu's board or title
    // bar, or Qt's own choice. The kept button takes it, before Qt chooses one
    // and before the click activates the menu.
    void focusInEvent(QFocusEvent *event) override
    {
        QMdiSubWindow::focusInEvent(event);
        if (!m_changingState)
            focusKeptButton(Focused);
    }

private:
    enum Moment { StateChanged, Activated, Focused };
    // The focus back on the kept button (the first one of a menu that never had
    // the focus) while the menu stands on show: active, or just given the focus
    // itself. A change of state leaves a focus that is elsewhere in the frame (in
    // another menu, in the menu bar) where it is; an activation takes it. Where
    // the focus is nowhere or in another window (the frame behind, just come to
    // front, or opening), a button of the menu that the focus was given meanwhile,
    // which only a screen reader can do there, is the user's; else the kept
    // button stands ready for the focus that the frame gives back as it comes to front.
    void focusKeptButton(Moment moment)
    {
        auto *menu = qobject_cast<Window *>(widget());
        if (!menu || isMinimized() || !menu->isVisible() || (moment != Focused && !(windowState() & Qt::WindowActive)))
            return;
        const QWidget *focus = QApplication::focusWidget();
        if (focus && focus->window() == window()) {
            if (moment == StateChanged && focus != this && !isAncestorOf(focus))
                return;
        } else if (auto *ready = qobject_cast<QAbstractButton *>(menu->focusWidget()); ready && ready->isVisible()) {
            m_kept = ready;
        }
        if (m_kept)
            m_kept->setFocus();
        else
            menu->focusFirstInput();
    }

    QPointer<QAbstractButton> m_kept;
    bool m_changingState = false;
};

} // namespace

MDIForm1::MDIForm1() : Window(QStringLiteral("MDIForm1")), m_area(new QMdiArea(this))
{
    setWindowTitle(QStringLiteral("火災報知設備計算"));
    setCentralWidget(m_area);
    menuBar()->hide();
    // As in every multiple-document frame, only the menu in front is ever maximized:
    // the area maximizes a menu brought to front while the one before it was, and
    // restores that one, so that the window buttons in the menu bar and the
    // "[title]" in the caption always belong to the menu a person sees.
    connect(m_area, &QMdiArea::subWindowActivated, this, &MDIForm1::showChildMenus);
    const QRect client = twipsRect(0, 0, 8460, 5310);
    // The designed client area below the menu bar that the children's menus fill.
    resize(client.width(), client.height() + menuBar()->fontMetrics().height() + 10);
}

MDIForm1::~MDIForm1()
{
    // The area and its sub-windows go with the base classes, after the menu bar, and
    // the sub-windows report their hiding on the way: none must call on this frame
    // any more.
    disconnect(m_area, nullptr, this, nullptr);
    for (QMdiSubWindow *sub : m_area->subWindowList())
        disconnect(sub, nullptr, this, nullptr);
}

void MDIForm1::MDIForm_Load()
{
    placeWindow();
    setAppTitle(QStringLiteral("メインメニュー"));
    showChild(QStringLiteral("FrmMENUA"));
}

bool MDIForm1::Form_Unload()
{
    // The menus close with their frame.
    closeWindow(QStringLiteral("FrmMENUA"));
    closeWindow(QStringLiteral("FrmMENUC"));
    return true;
}

void MDIForm1::showChild(const QString &formName)
{
    Window *child = WindowRegistry::instance().load(formName);
    child->setWindowTitle(appTitle());
    for (QMdiSubWindow *sub : m_area->subWindowList())
        if (sub->widget() == child)
            return; // already shown: only the caption is written again
    child->menuBar()->hide();
    // A menu opens in the frame's mode: restored, in front, where the menu in front
    // stands restored; else maximized.
    const QMdiSubWindow *front = m_area->currentSubWindow();
    const bool restored = front && !(front->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized));
    QMdiSubWindow *sub = new MenuWindow(m_area, child);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    connect(child, &Window::destroying, sub, &QObject::deleteLater);
    connect(child, &Window::closed, this, &MDIForm1::showChildMenus);
    // A menu closed by its 終了 (or by the frame) takes its sub-window with it at
    // once, as the close button of its title bar does: no empty sub-window stays
    // over the menu under it until the deletion comes round.
    connect(child, &Window::closed, sub, &QWidget::close);
    // The window menu keeps the commands of every multiple-document frame: Qt's
    // "stay on top", its one command that toggles, would keep a menu over the menu in front.
    for (QAction *command : sub->systemMenu()->actions())
        if (command->isCheckable())
            sub->systemMenu()->removeAction(command);
    connect(sub, &QMdiSubWindow::windowStateChanged, this,
            [this, sub](Qt::WindowStates before, Qt::WindowStates now) { subWindowStateChanged(sub, before, now); });
    // The menus fill the frame: placed by the screen's free space, as a plain
    // child would be, they would lie outside a frame of the designed size.
    // Restored, a menu shows its whole board from the frame's top left corner.
    sub->setGeometry(QRect(QPoint(0, 0), child->size().grownBy(sub->contentsMargins())));
    if (restored)
        sub->show();
    else
        sub->showMaximized();
}

void MDIForm1::subWindowStateChanged(QMdiSubWindow *sub, Qt::WindowStates before, Qt::WindowStates now)
{
    // The menu in front minimized: the topmost menu still on show comes to front, in
    // the frame's mode, so that the menu bar's commands act on the board on show.
    if (!(now & Qt::WindowMinimized) || (before & Qt::WindowMinimized) || sub != m_area->currentSubWindow())
        return;
    const QList<QMdiSubWindow *> stacked = m_area->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stacked.crbegin(); it != stacked.crend(); ++it) {
        QMdiSubWindow *next = *it;
        if (next == sub || !next->isVisible() || next->isMinimized())
            continue;
        m_area->setActiveSubWindow(next);
        if (before & Qt::WindowMaximized)
            next->showMaximized();
        return;
    }
}

void MDIForm1::showChildMenus()
{
    // The current child, else the one active last among those still loaded: the
    // frame keeps a child's menus while another top-level window (a calculator,
    // the main menu) has the focus, and a closed child leaves its menus with it.
    QList<QMdiSubWindow *> children = m_area->subWindowList(QMdiArea::ActivationHistoryOrder);
    if (QMdiSubWindow *current = m_area->currentSubWindow()) {
        children.removeAll(current);
        children.append(current);
    }
    Window *shown = nullptr;
    for (auto it = children.crbegin(); it != children.crend() && !shown; ++it) {
        auto *child = qobject_cast<Window *>((*it)->widget());
        if (child && WindowRegistry::instance().window(child->formName()) == child)
            shown = child;
    }
    menuBar()->clear();
    if (shown)
        menuBar()->addActions(shown->menuBar()->actions());
    menuBar()->setVisible(shown != nullptr);
}

MenuChild::MenuChild(const QString &formName, const QString &caption, const QString &hint, unsigned background,
                     unsigned hintBackground)
    : Window(formName), m_board(new QWidget(this))
{
    setWindowTitle(caption);
    setCentralWidget(m_board);
    fill(m_board, bgr(background));
    QLabel *label = newLabel(QStringLiteral("Label1"), hint, m_board, twipsRect(1800, 120, 4800, 360));
    label->setAlignment(Qt::AlignCenter);
    fill(label, bgr(hintBackground));
    QMenu *file = menuBar()->addMenu(QStringLiteral("ファイル"));
    file->setObjectName(QStringLiteral("IDM_FILE"));
    connect(menuItem(file, "IDM_PRINT", QStringLiteral("印刷")), &QAction::triggered, this,
            [this] { QMetaObject::invokeMethod(this, "IDM_PRINT_Click"); });
    connect(menuItem(file, "IDM_END", QStringLiteral("終了")), &QAction::triggered, this, &MenuChild::IDM_END_Click);
}

void MenuChild::addButtons(const QVector<BoardButton> &buttons)
{
    // Created in the order of their numbers, which is the Tab order.
    static const int lefts[] = {120, 2160, 4200, 6240};
    for (const BoardButton &b : buttons) {
        auto *button = new PictureButton(b.picture, QString::fromUtf16(b.caption), m_board);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setGeometry(twipsRect(lefts[b.column - 1], b.row == 1 ? 600 : 2640, 2000, 2000));
        const QByteArray slot = QByteArray(b.name) + "_Click";
        if (metaObject()->indexOfSlot(slot + "()") >= 0)
            connect(button, &PictureButton::clicked, this, [this, slot] {
                guard(QString::fromLatin1(slot), [&] { QMetaObject::invokeMethod(this, slot.constData()); });
            });
    }
}

FrmMENUA::FrmMENUA()
    : MenuChild(QStringLiteral("FrmMENUA"), QStringLiteral("火報計算メニュー"), QString(), 0x000080FF, 0x00FFFFC0)
{
    addButtons({{"Command1", u"受信機", 1, 2, Picture::Receiver},
                {"Command2", u"無窓階ﾁｪｯｸ", 2, 2, Picture::WindowlessFloor},
                {"Command3", u"感知器台数", 1, 1, Picture::DetectorCount},
                {"Command4", u"発信機", 1, 3, Picture::ManualCallPoint},
                {"Command5", u"地区音響装置", 1, 4, Picture::AcousticDevice},
                {"Command6", u"中継器", 2, 1, Picture::Relay},
                {"Command7", u"データ検索", 2, 3, Picture::DataSearch},
                {"Command8", u"", 2, 4, Picture::Spare}});
    resize(twipsRect(0, 0, 8370, 4830).size());
}

void FrmMENUA::Form_Load()
{
    trapped(QStringLiteral("Form_Load"), [this] {
        placeWindow();
        findChild<QLabel *>(QStringLiteral("Label1"))->setText(QStringLiteral("絵をクリックして下さい。"));
    });
}

void FrmMENUA::Command2_Click()
{
    setAppTitle(QStringLiteral("無窓階チェック"));
    WindowRegistry::instance().load(QStringLiteral("Form10"))->setWindowTitle(appTitle());
}

void FrmMENUA::Command3_Click()
{
    setAppTitle(QStringLiteral("感知器計算"));
    if (auto *frame = WindowRegistry::instance().window<MDIForm1>(QStringLiteral("MDIForm1")))
        frame->showChild(QStringLiteral("FrmMENUC"));
}

FrmMENUC::FrmMENUC()
    : MenuChild(QStringLiteral("FrmMENUC"), QStringLiteral("熱感知器の設置場所"), QStringLiteral("感知器計算メニュー"),
                0x00C00000, 0x00C0FFFF)
{
    addButtons({{"Command1", u"一般居室", 1, 1, Picture::GeneralRoom},
                {"Command2", u"細長い居室等", 1, 2, Picture::NarrowRoom},
                {"Command3", u"小区画が連続", 1, 3, Picture::CompartmentsInRow},
                {"Command4", u"小区画が１つ", 1, 4, Picture::OneCompartment},
                {"Command5", u"段違い天井", 2, 1, Picture::SteppedCeiling},
                {"Command6", u"段違いが中央", 2, 2, Picture::SteppedCentre},
                {"Command7", u"予備", 2, 3, Picture::Spare},
                {"Command8", u"予備", 2, 4, Picture::Spare}});
    resize(twipsRect(0, 0, 8355, 4725).size());
}

void FrmMENUC::Form_Load()
{
    trapped(QStringLiteral("Form_Load"), [this] { placeWindow(); });
}

// The calculators open modally, outside the frame; the menu waits until they close.
void FrmMENUC::Command1_Click() { WindowRegistry::instance().openModal(QStringLiteral("Frm1")); }
void FrmMENUC::Command2_Click() { WindowRegistry::instance().openModal(QStringLiteral("Frm2")); }
void FrmMENUC::Command3_Click() { WindowRegistry::instance().openModal(QStringLiteral("Frm3")); }
void FrmMENUC::Command4_Click() { WindowRegistry::instance().openModal(QStringLiteral("Form4")); }

Form10::Form10() : Window(QStringLiteral("Form10"))
{
    auto *c = new QWidget(this);
    setCentralWidget(c);
    fill(c, bgr(0x0080C0FF));
    newLabel(QStringLiteral("Label1"), QStringLiteral("無窓階チェック"), c, twipsRect(120, 120, 3000, 400));
    const char16_t *captions[] = {u"何階", u"何種類目", u"窓の幅(m)", u"窓の高さ(m)", u"窓　の　数", u"条件", u""};
    for (int i = 0; i < 7; ++i)
        newLabel(QStringLiteral("Label%1").arg(i + 2), QString::fromUtf16(captions[i]), c, twipsRect(120, 700 + i * 420, 1500, 330));
    for (int i = 1; i <= 3; ++i) {
        QComboBox *combo = newEditableCombo(QStringLiteral("Combo%1").arg(i), c);
        combo->setGeometry(twipsRect(1700, 280 + i * 420, 2000, 330));
    }
    newTextBox(QStringLiteral("Text1"), c, twipsRect(1700, 1960, 2000, 330));
    newTextBox(QStringLiteral("Text2"), c, twipsRect(1700, 2380, 2000, 330));
    const char16_t *buttons[] = {u"窓の追加", u"計　算", u"次の計算", u"対象の窓", u"対象外の窓", u"窓の条件とは？"};
    for (int i = 0; i < 6; ++i) {
        auto *b = new QPushButton(QString::fromUtf16(buttons[i]), c);
        b->setObjectName(QStringLiteral("Command%1").arg(i + 1));
        b->setGeometry(twipsRect(4000, 700 + i * 500, 1800, 420));
    }
    for (int i = 1; i <= 2; ++i) {
        auto *line = new QFrame(c);
        line->setObjectName(QStringLiteral("Line%1").arg(i));
        line->setFrameShape(QFrame::HLine);
        line->setGeometry(twipsRect(120, i == 1 ? 560 : 3760, 5960, 30));
    }
    auto *picture = new PictureView(Picture::WindowlessFloor, c);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setGeometry(twipsRect(5200, 60, 800, 480));
    QMenu *file = menuBar()->addMenu(QStringLiteral("ファイル"));
    file->setObjectName(QStringLiteral("IDM_FILE"));
    connect(menuItem(file, "IDM_PRINT", QStringLiteral("印　刷")), &QAction::triggered, this, &Form10::IDM_PRINT_Click);
    resize(twipsRect(0, 0, 6200, 4200).size());
}

} // namespace kb
