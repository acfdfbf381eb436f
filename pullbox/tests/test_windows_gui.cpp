// The pull-box windows and the tier-division screen as the user meets them:
// opened by form name, driven through their named controls and menu commands.

#include "busystate.h"
#include "cellfile.h"
#include "flexgrid.h"
#include "form27.h"
#include "pullboxfixture.h"
#include "pullboxwindow.h"
#include "registerPullbox.h"
#include "registry.h"
#include "screenreader.h"
#include "testenv.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <vector>

using namespace kb;
using namespace kb::pullbox;
using kb::test::TestFolder;
using kb::test::toggle;

namespace {

struct PullBoxGui : ::testing::Test
{
    // Each test gets its own folder, so the database written below and any messages the windows
    // leave there start empty.
    TestFolder folder;
    // The window last opened by open(); every lookup helper searches under it, so it must be set
    // before they are used.
    Window *w = nullptr;

    void SetUp() override
    {
        // The cable-pipe database is written into the test folder before any window opens, so
        // every window loads from this copy.
        pullbox::test::Database().write(folder.path("CABLE-PIPE.qvx"));
        // Reset before registering, so windows left loaded or registered by an earlier test cannot
        // leak into this one.
        WindowRegistry::instance().reset();
        registerPullboxWindows();
    }
    // Reset again, so windows this test left open do not outlive it.
    void TearDown() override { WindowRegistry::instance().reset(); }

    void open(const char *form) { w = openWindow(QString::fromLatin1(form)); }
    // Finds a control by object name anywhere under w and yields null when none matches; several
    // checks compare that null to test whether a control exists at all.
    template<class T> T *child(const char *name) { return w->findChild<T *>(QLatin1String(name)); }
    // Precondition: the button exists under w, since the result of child() is used without a
    // check.
    void click(const char *button) { child<QPushButton>(button)->click(); }
    void trigger(const char *action) { child<QAction>(action)->trigger(); }
    QString text(const char *label) { return child<QLabel>(label)->text(); }
    // The buttons of one option array share an object name and carry their position in the "index"
    // property; null when no button has that index.
    QRadioButton *option(const char *array, int index)
    {
        for (QRadioButton *b : w->findChildren<QRadioButton *>(QLatin1String(array)))
            if (b->property("index").toInt() == index)
                return b;
        return nullptr;
    }
    // Types a conduit size into Combo1's edit field and presses Command4, which registers that
    // conduit for the next 計算 (Command2).
    void add(const char *size)
    {
        child<QComboBox>("Combo1")->setEditText(QString::fromUtf8(size));
        click("Command4");
    }
};

} // namespace

// Six pull-box windows in turn are opened, checked as they load, calculated and closed again.
TEST_F(PullBoxGui, EachWindowOpensLoadedAndCalculates)
{
    // tiers marks the windows that have the tier button Command6 and the IDM_DAN menu; gridClear
    // names the grid's clear command, which Form25 calls IDM_GRCLA; W, D and H are the label texts
    // expected after conduits 16, 22 and 28.
    struct Case
    {
        const char *form, *caption, *gridClear;
        bool tiers;
        QString W, D, H;
    } cases[] = {
        {"Form21", "水平左曲り", "IDM_GRCLIA", true, "W=200", "D=200", "H=100"},
        {"Form22", "水平右曲りPBOX", "IDM_GRCLIA", true, "W=200", "D=200", "H=100"},
        {"Form23", "ストレートPBOX計算", "IDM_GRCLIA", true, "W=200", "D=100", "H=100"},
        {"Form24", "立ち下げ", "IDM_GRCLIA", false, "W=200", "D=100", "H=100"},
        {"Form25", "左ねじりPBOX計算", "IDM_GRCLA", false, "W=200", "D=200", "H=200"},
        {"Form26", "右ねじりPBOX計算", "IDM_GRCLIA", false, "W=200", "D=200", "H=200"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.form);
        open(c.form);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), c.form);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_TRUE(w->isEnabled());
        EXPECT_FALSE(BusyState::isBusy(w));
        // Opening a window loads no other one.
        EXPECT_EQ(WindowRegistry::instance().isLoaded("Form21"), QLatin1String(c.form) == QLatin1String("Form21"));
        // The options as a window loads: index 0 of Option1, index 1 of Option2 and index 0 of
        // Option3.
        EXPECT_TRUE(option("Option1", 0)->isChecked());
        EXPECT_TRUE(option("Option2", 1)->isChecked());
        EXPECT_TRUE(option("Option3", 0)->isChecked());
        // Presence is compared with tiers both ways: a window without tiers must lack both the
        // button and its menu.
        EXPECT_EQ(child<QPushButton>("Command6") != nullptr, c.tiers);
        EXPECT_EQ(child<QAction>("IDM_DAN") != nullptr, c.tiers);
        EXPECT_NE(child<QAction>(c.gridClear), nullptr);
        for (const char *name : {"IDM_PRINT", "IDM_END", "IDM_DENTAKU", "IDM_ANGL", "IDM_USAER"})
            EXPECT_NE(child<QAction>(name), nullptr) << name;

        for (const char *size : {"16", "22", "28"})
            add(size);
        // After 16, 22 and 28, 計算 must give the case's figures, for Form23 "W=200", "D=100",
        // "H=100" in Label3, Label4 and Label5.
        click("Command2");
        EXPECT_EQ((QStringList{text("Label3"), text("Label4"), text("Label5")}), (QStringList{c.W, c.D, c.H}));
        trigger(c.gridClear);
        // After the grid's clear command the first cell of the first data row is empty.
        EXPECT_TRUE(child<FlexGrid>("MSFlexGrid1")->textMatrix(1, 0).isEmpty());
        trigger("IDM_END");
        // 終了 unloads the window, so the next case starts from a fresh one.
        EXPECT_FALSE(WindowRegistry::instance().isLoaded(c.form));
    }
    // No message may have gathered in the folder across all six windows; on failure they are
    // printed joined by '|'.
    EXPECT_TRUE(folder.messages().isEmpty()) << folder.messages().join(u'|').toStdString();
}

TEST_F(PullBoxGui, ConditionsFollowMenusAndButtons)
{
    open("Form21");
    // On a freshly loaded Form21, IDM_PRINT2 starts disabled.
    EXPECT_FALSE(child<QAction>("IDM_PRINT2")->isEnabled());
    EXPECT_EQ(child<QAction>("IDM_PRINT")->text(), "フォームを印刷");
    // IDM_SETUYAKU selects Option1 index 1 and IDM_KYODEN selects Option2 index 2; the model then
    // holds SUNPOU_MODE 2 and DENGEN_KUBUN "ON".
    trigger("IDM_SETUYAKU");
    EXPECT_TRUE(option("Option1", 1)->isChecked());
    trigger("IDM_KYODEN");
    EXPECT_TRUE(option("Option2", 2)->isChecked());
    auto &m = static_cast<PullBoxWindow *>(w)->model();
    EXPECT_EQ(m.s.SUNPOU_MODE, 2);
    EXPECT_EQ(m.s.DENGEN_KUBUN, "ON");
    // A click on an option sets its condition too: Option3 index 2 gives ANGURU_MODE 3, and
    // Option2 index 1 takes DENGEN_KUBUN back to "OFF".
    option("Option3", 2)->click();
    EXPECT_EQ(m.s.ANGURU_MODE, 3);
    option("Option2", 1)->click();
    EXPECT_EQ(m.s.DENGEN_KUBUN, "OFF");

    // The tier buttons and the settings display.
    add("19");
    // With one conduit registered, Command6 moves the tier button's caption on to "3段目登録"; IDM_DAN
    // brings it back to "2段目登録".
    click("Command6");
    EXPECT_EQ(child<QPushButton>("Command6")->text(), "3段目登録");
    trigger("IDM_DAN");
    EXPECT_EQ(child<QPushButton>("Command6")->text(), "2段目登録");
    trigger("IDM_SHOKI");
    EXPECT_EQ(child<FlexGrid>("MSFlexGrid1")->textMatrix(2, 1), "30");

    // After the tier steps and IDM_SHOKI, Command3 must write "2" into Text2, with still no
    // message in the folder.
    click("Command3");
    EXPECT_EQ(child<QLineEdit>("Text2")->text(), "2");
    EXPECT_TRUE(folder.messages().isEmpty());
}

// Each window stands as its own design places and paints it (twips, &H00BBGGRR),
// not as a copy of the left-bend window.
TEST_F(PullBoxGui, EachWindowFollowsItsOwnLayout)
{
    // A control's rectangle in twips and its &H00BBGGRR colour; colour 0 skips the colour check,
    // so black is never expected here.
    struct Case
    {
        const char *form, *control;
        int left, top, width, height;
        quint32 colour; // 0: not checked
    } cases[] = {
        {"Form21", "Command2", 6240, 3480, 1335, 975, 0x000080FF},
        {"Form21", "Frame3", 3480, 5400, 1455, 1095, 0x00FFFFC0},
        {"Form22", "Command6", 6240, 3000, 1335, 375, 0x0080FFFF},
        {"Form22", "Frame2", 3480, 5220, 1455, 1455, 0x00C0FFC0},
        {"Form22", "Frame1", 6240, 960, 1335, 1935, 0x0000FF00},
        {"Form22", "MSFlexGrid1", 7800, 570, 3855, 5535, 0},
        {"Form23", "Command3", 6240, 4500, 1335, 495, 0x0000FF00},
        {"Form23", "Command1", 6360, 5280, 1215, 855, 0x0080FF80},
        {"Form23", "Label9", 7920, 240, 3975, 495, 0x00FFFFFF},
        {"Form24", "Command5", 7800, 5160, 1335, 975, 0},
        {"Form24", "Label9", 6240, 3000, 1335, 495, 0},
        {"Form25", "Command2", 6240, 3480, 1335, 975, 0x0000FF00},
        {"Form25", "Label9", 6240, 3000, 1335, 495, 0x00C0C0FF},
        {"Form25", "MSFlexGrid1", 7680, 420, 4335, 4575, 0},
        {"Form26", "Command5", 7680, 5160, 1335, 975, 0x0080C0FF},
        {"Form26", "Frame1", 6240, 960, 1335, 1935, 0x00FF8080},
    };
    // Twips go to pixels through the grid's own conversion, so expected and actual rectangles
    // round alike.
    auto px = [](int twips) { return FlexGrid::twipsToPixels(twips); };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.control);
        open(c.form);
        QWidget *control = child<QWidget>(c.control);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), QRect(px(c.left), px(c.top), px(c.width), px(c.height)));
        if (c.colour) {
            // The low byte is red, the next green, the third blue: 0x000080FF gives QColor(255,
            // 128, 0).
            const QColor expected(c.colour & 0xFF, (c.colour >> 8) & 0xFF, (c.colour >> 16) & 0xFF);
            // A push button shows its colour in the Button role; frames and labels show theirs in
            // the Window role.
            const auto role = qobject_cast<QPushButton *>(control) ? QPalette::Button : QPalette::Window;
            EXPECT_EQ(control->palette().color(role), expected);
        }
        // Closed before the next case, which may open the same form again.
        trigger("IDM_END");
    }
    open("Form27");
    EXPECT_EQ(child<QPushButton>("Command5")->palette().color(QPalette::Button), QColor(0xFF, 0x80, 0x00));
}

TEST_F(PullBoxGui, TierDivisionScreen)
{
    open("Form27");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "段数分割計算");
    EXPECT_EQ(child<QPushButton>("Command1")->text(), "下段・太い順");
    // Combo1 keeps its loaded text for this first entry; the second entry sets both combos before
    // Command5.
    child<QComboBox>("Combo2")->setEditText("3");
    click("Command5");
    child<QComboBox>("Combo1")->setEditText("104");
    child<QComboBox>("Combo2")->setEditText("1");
    click("Command5");
    // Command1 (下段・太い順) calculates; the checks read the first grid, Label4 and row 4 of the second
    // grid.
    click("Command1");
    EXPECT_EQ(child<FlexGrid>("MSFlexGrid1")->textMatrix(1, 1), "281");
    EXPECT_EQ(text("Label4"), "40  40  281");
    EXPECT_EQ(child<FlexGrid>("MSFlexGrid2")->textMatrix(4, 1), "104");
    trigger("IDM_END");
    EXPECT_FALSE(WindowRegistry::instance().isLoaded("Form27"));
}

// After a calculation each window shows its own box: the pictures of the six
// geometries differ, and the result labels stand on the picture.
TEST_F(PullBoxGui, EachWindowPicturesItsOwnBox)
{
    // Each window's picture is kept here to compare with the pictures of the windows after it.
    QList<QImage> pictures;
    for (const char *form : {"Form21", "Form22", "Form23", "Form24", "Form25", "Form26"}) {
        SCOPED_TRACE(form);
        open(form);
        // Grown to at least its size hint and shown, so that grab paints the controls laid out at
        // full size.
        w->resize(w->sizeHint().expandedTo(w->size()));
        w->show();
        for (const char *size : {"16", "22", "28"})
            add(size);
        // Windows with tiers also get a second tier: Command6, then two conduits of 42.
        if (child<QPushButton>("Command6")) {
            click("Command6");
            add("42");
            add("42");
        }
        click("Command2");
        QWidget *image = child<QWidget>("Image1");
        // Only the part of the central widget under Image1 is grabbed, so the result labels
        // standing on it are part of the picture.
        const QImage picture = w->centralWidget()->grab(image->geometry()).toImage();
        // KB_PICTURE_DIR keeps the pictures for a person to look at.
        if (qEnvironmentVariableIsSet("KB_PICTURE_DIR"))
            picture.save(qEnvironmentVariable("KB_PICTURE_DIR") + QStringLiteral("/pullbox-%1.png").arg(QLatin1String(form)));
        for (const char *label : {"Label3", "Label4", "Label5", "Label6", "Label7", "Label8"}) {
            QLabel *l = child<QLabel>(label);
            EXPECT_FALSE(l->text().isEmpty()) << label;
            // Each result label must lie wholly inside Image1's rectangle.
            EXPECT_TRUE(image->geometry().contains(l->geometry())) << label;
        }
        // Compared with every earlier picture, so any two of the six windows painting the same box
        // fails.
        for (const QImage &other : pictures)
            EXPECT_NE(picture, other);
        pictures << picture;
        trigger("IDM_END");
    }
    EXPECT_TRUE(folder.messages().isEmpty()) << folder.messages().join(u'|').toStdString();
}

namespace {

// A window that counts its presses: each press takes the screen into its state once.
class PressCounting : public PullBoxWindow
{
public:
    using PullBoxWindow::PullBoxWindow;
    int presses = 0;

protected:
    // Each press of an option or menu leads here once, so presses counts the presses.
    void takeState() override
    {
        ++presses;
        PullBoxWindow::takeState();
    }
};

const char *const kPullBoxForms[] = {"Form21", "Form22", "Form23", "Form24", "Form25", "Form26"};

// The windows count their presses; the saving and user columns of the settings
// differ from the standard one, so that each condition changes the box.
struct PullBoxOptions : PullBoxGui
{
    void SetUp() override
    {
        PullBoxGui::SetUp();
        pullbox::test::Database db;
        // Rows of the settings whose columns 2 and 3 differ from the loaded values; by the struct
        // comment these are the saving and user columns.
        const std::map<int, std::pair<const char *, const char *>> otherModes = {
            {row::Pitch, {"10", "60"}},     {row::PowerBend, {"3", "6"}},     {row::Unit, {"10", "100"}},
            {row::HeightFactor, {"2", "4"}}, {row::StraightPower, {"4", "6"}}, {row::TierPitch, {"10", "60"}},
            {row::StraightWeak, {"2", "4"}}};
        for (const auto &[r, texts] : otherModes) {
            db.set(r, 2, QString::fromLatin1(texts.first));
            db.set(r, 3, QString::fromLatin1(texts.second));
        }
        db.write(folder.path("CABLE-PIPE.qvx"));
        // Registered after registerPullboxWindows; counting() casts w without a check, so open
        // must build these counting windows.
        for (const char *form : kPullBoxForms) {
            const QString name = QString::fromLatin1(form);
            WindowRegistry::instance().registerWindow(name, [name] { return new PressCounting(design(name)); });
        }
    }
    PressCounting *counting() { return static_cast<PressCounting *>(w); }
    PullBoxModel &model() { return counting()->model(); }
    // SUNPOU_MODE, DENGEN_KUBUN and ANGURU_MODE.
    std::string conditions()
    {
        const State &s = model().s;
        return QStringLiteral("%1 %2 %3").arg(s.SUNPOU_MODE).arg(s.DENGEN_KUBUN).arg(s.ANGURU_MODE).toStdString();
    }
    // Finds an option by its caption rather than its index; a missing caption records a failure
    // and yields null.
    QRadioButton *captioned(const char *array, const char *caption)
    {
        for (QRadioButton *b : w->findChildren<QRadioButton *>(QLatin1String(array)))
            if (b->text() == QString::fromUtf8(caption))
                return b;
        ADD_FAILURE() << array << ' ' << caption;
        return nullptr;
    }
    // The captions of the checked options, one for each array.
    std::string checked()
    {
        // The arrays are read in the order Option1, Option2, Option3, so two strings compare equal
        // only when every array has the same choice.
        QStringList captions;
        for (const char *array : {"Option1", "Option2", "Option3"})
            for (const QRadioButton *b : w->findChildren<QRadioButton *>(QLatin1String(array)))
                if (b->isChecked())
                    captions << b->text();
        return captions.join(u'|').toStdString();
    }
    // Conduits registered and a first 計算 with the conditions the window loaded with.
    void calculate(const QList<const char *> &sizes)
    {
        for (const char *size : sizes)
            add(size);
        click("Command2");
    }
    std::string figures()
    {
        // The first four result labels joined by spaces, compared between two runs of the same
        // box.
        return QStringList{text("Label3"), text("Label4"), text("Label5"), text("Label6")}.join(u' ').toStdString();
    }
};

// A point on the option's round box, where a mouse click selects it.
QPoint onIndicator(QRadioButton *option)
{
    // The style's own indicator rectangle, so the click lands where this style draws the round
    // box.
    QStyleOptionButton o;
    o.initFrom(option);
    return option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &o, option).center();
}

} // namespace

// A condition chosen by the screen reader's Toggle is the window's condition: 計算
// gives the box the same choice made by the 設定 menus gives, beside the options as chosen.
TEST_F(PullBoxOptions, ToggledOptionsCountAsTheMenusChoose)
{
    struct Case
    {
        const char *name;
        QList<std::pair<const char *, const char *>> options; // array, caption
        // menus are the 設定 commands that make the same choice as the toggled options, in the same
        // order.
        QList<const char *> menus;
    } cases[] = {
        {"節約", {{"Option1", "節　約"}}, {"IDM_SETUYAKU"}},
        {"ユーザー", {{"Option1", "ﾕｰｻﾞｰ"}}, {"IDM_USAER"}},
        {"強電", {{"Option2", "強　電"}}, {"IDM_KYODEN"}},
        {"補強付", {{"Option3", "補 強 付"}}, {"IDM_TUKERU"}},
        {"補強なし", {{"Option3", "補強なし"}}, {"IDM_NASHI"}},
        {"all three", {{"Option1", "節　約"}, {"Option2", "強　電"}, {"Option3", "補 強 付"}}, {"IDM_SETUYAKU", "IDM_KYODEN", "IDM_TUKERU"}},
    };
    // A box within the first angle band and one beyond it: 補強付 changes the first, 補強なし the second.
    const QList<QList<const char *>> boxes = {{"54", "54", "28"}, {"54", "54", "54", "54", "28"}};
    for (const char *form : kPullBoxForms)
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(form) + " " + c.name);
            bool changed = false;
            // Each box runs twice on fresh windows: once by the menus, once by Toggle; the menu
            // run gives the expected figures and checked captions.
            for (const QList<const char *> &sizes : boxes) {
                open(form);
                calculate(sizes);
                // The figures under the loaded conditions, kept to see whether the chosen
                // condition changes this box at all.
                const std::string loaded = figures();
                for (const char *menu : c.menus)
                    trigger(menu);
                click("Command2");
                const std::string byMenus = figures(), chosen = checked();
                trigger("IDM_END");

                open(form);
                calculate(sizes);
                for (const auto &[array, caption] : c.options)
                    toggle(captioned(array, caption));
                // The toggled options must show the menus' choice already before 計算, and must keep
                // it after.
                EXPECT_EQ(checked(), chosen);
                click("Command2");
                EXPECT_EQ(figures(), byMenus);
                EXPECT_EQ(checked(), chosen);
                // The condition must change at least one of the two boxes; if neither changes, the
                // comparison with the menu run proves nothing.
                changed = changed || figures() != loaded;
                trigger("IDM_END");
            }
            // So a toggle that went unnoticed shows.
            EXPECT_TRUE(changed) << "the condition changes neither box";
        }
    EXPECT_TRUE(folder.messages().isEmpty()) << folder.messages().join(u'|').toStdString();
}

// An option's handler runs once each time the option becomes selected, whatever
// selects it, as a press of its own; a click on the option already selected runs it
// again. The 設定 menus select through the window's state and run no second press.
TEST_F(PullBoxOptions, EachSelectionRunsTheOptionsHandlerOnce)
{
    struct Way
    {
        const char *name;
        std::function<void(QRadioButton *option, QRadioButton *selected)> select;
    };
    // The ways that press the option itself; only these can press an option that is already
    // selected.
    const std::vector<Way> clicks = {
        {"click", [](QRadioButton *o, QRadioButton *) { o->click(); }},
        {"mouse", [](QRadioButton *o, QRadioButton *) { QTest::mouseClick(o, Qt::LeftButton, {}, onIndicator(o)); }},
        {"Space",
         [](QRadioButton *o, QRadioButton *) {
             o->setFocus();
             QTest::keyClick(o, Qt::Key_Space);
         }},
    };
    std::vector<Way> selections = clicks;
    // The ways that select a different option: the arrow key moves from the selected one, Toggle
    // uses the screen reader, program sets it checked.
    selections.insert(selections.end(),
                      {{"arrow key",
                        [](QRadioButton *o, QRadioButton *selected) {
                            selected->setFocus();
                            // Down when the target lies lower than the selected option, else Up;
                            // setActiveWindow lets the key reach the focused button.
                            QTest::keyClick(selected, o->y() > selected->y() ? Qt::Key_Down : Qt::Key_Up);
                        }},
                       {"Toggle", [](QRadioButton *o, QRadioButton *) { toggle(o); }},
                       {"program", [](QRadioButton *o, QRadioButton *) { o->setChecked(true); }}});
    // The window loads with 標　準, 弱　電 and 自動設定: conditions "1 OFF 1".
    struct Group
    {
        const char *array, *selected, *other;
        std::string afterOther;    // the conditions once the other option is selected
        std::string afterSelected; // from "3 ON 3", once the selected option is clicked again
    } groups[] = {
        {"Option1", "標　準", "節　約", "2 OFF 1", "1 ON 3"},
        {"Option2", "弱　電", "強　電", "1 ON 1", "3 OFF 3"},
        {"Option3", "自動設定", "補 強 付", "1 OFF 2", "3 ON 1"},
    };
    // On a fresh window, once `prepare` has run, the way selects the option captioned
    // `target`: one press, the option selected, the conditions as expected.
    const auto selectOnce = [&](const char *form, const Group &g, const Way &way, const char *target,
                                const std::function<void()> &prepare, const std::string &expected) {
        SCOPED_TRACE(std::string(form) + " " + target + " by " + way.name);
        open(form);
        // Made the active window, so the focus and the key clicks of the Space and arrow ways
        // reach the buttons.
        QApplication::setActiveWindow(w);
        prepare();
        const int before = counting()->presses;
        way.select(captioned(g.array, target), captioned(g.array, g.selected));
        // Exactly one press, whatever way made the selection: a second press would show as 2.
        EXPECT_EQ(counting()->presses - before, 1);
        EXPECT_TRUE(captioned(g.array, target)->isChecked());
        EXPECT_EQ(conditions(), expected);
        trigger("IDM_END");
    };
    for (const char *form : kPullBoxForms)
        for (const Group &g : groups) {
            for (const Way &way : selections)
                selectOnce(form, g, way, g.other, [] {}, g.afterOther);
            // The model is set to "3 ON 3" without touching the options, so the still-selected
            // option is clicked again and must write its own condition back.
            for (const Way &way : clicks)
                selectOnce(
                    form, g, way, g.selected,
                    [&] {
                        model().s.SUNPOU_MODE = 3;
                        model().s.DENGEN_KUBUN = QStringLiteral("ON");
                        model().s.ANGURU_MODE = 3;
                    },
                    g.afterSelected);
        }

    open("Form21");
    const int before = counting()->presses;
    trigger("IDM_SETUYAKU");
    EXPECT_EQ(counting()->presses - before, 1);
    EXPECT_TRUE(captioned("Option1", "節　約")->isChecked());
    EXPECT_TRUE(folder.messages().isEmpty()) << folder.messages().join(u'|').toStdString();
}
