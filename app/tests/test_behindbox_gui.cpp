// What stands behind a message box that a press brings up: the window shows what
// the press has done so far, not the screen from before the press. Each row
// works a window up to a state, then presses, and reads the window's controls as
// each box comes up and again once every box has been answered.
//
// And what reaches the window behind the box: an assistive technology's Press,
// Toggle or menu command starts no press of a window while one of its presses
// waits on a box or a dialog, so the press under way ends as it would alone.

#include "calculators.h"
#include "flexgrid.h"
#include "programtest.h"
#include "screenreader.h"
#include "windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

// Texts in the failure messages as they read on screen.
void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace kb;
using test::click;
using test::registerCable;
using test::setBox;
using test::setCombo;

namespace {

// What one control shows: a text box's, label's or combo box's text, a button's caption.
// A name without an index that stands for an option array ("Option1" for Option1(0),
// Option1(1) …) shows the index of its checked option, or nothing when none is checked.
QString shown(const Window *w, const QString &name)
{
    QObject *o = w->findChild<QObject *>(name);
    if (auto *e = qobject_cast<QLineEdit *>(o))
        return e->text();
    if (auto *l = qobject_cast<QLabel *>(o))
        return l->text();
    if (auto *c = qobject_cast<QComboBox *>(o))
        return c->currentText();
    if (auto *b = qobject_cast<QAbstractButton *>(o))
        return b->text();
    bool isArray = false;
    QString checked;
    for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
        const QString n = b->objectName();
        if (!n.startsWith(name + u'(') || !n.endsWith(u')'))
            continue;
        isArray = true;
        if (b->isChecked())
            checked = n.mid(name.size() + 1).chopped(1);
    }
    return isArray ? checked : u"<no "_qs + name + u'>';
}

QStringList shown(const Window *w, const QStringList &names)
{
    QStringList texts;
    for (const QString &n : names)
        texts << shown(w, n);
    return texts;
}

// A box and what the named controls show behind it.
struct Box
{
    QString text;
    QStringList behind;
};

struct Row
{
    std::string name;
    // Opens the window as the menus do and runs the steps on it.
    std::function<void(const std::function<void(Window *)> &)> in;
    std::function<void(Window *)> setup; // the inputs and presses before the press under test
    std::function<void(Window *)> press;
    QStringList controls;
    QStringList before; // the controls as the press finds them
    std::vector<Box> boxes;
    QStringList after; // the controls once every box is answered
};

class BehindTheBox : public test::ProgramTest
{
protected:
    static auto window(const char *form)
    {
        return [form](const std::function<void(Window *)> &steps) { steps(open(form)); };
    }

    // A detector window, opened modally from the detector menu of the fire-alarm frame;
    // without the database when `database` is false.
    auto detector(const char *form, bool database)
    {
        return [this, form, database](const std::function<void(Window *)> &steps) {
            if (!database)
                ASSERT_TRUE(QFile::remove(folder.path(u"KAHOU.qvx"_qs)));
            open("MDIForm1");
            click(reg().window(u"FrmMENUA"_qs), "Command3"); // 感知器計算
            Window *menu = reg().window(u"FrmMENUC"_qs);
            ASSERT_NE(menu, nullptr);
            bool ran = false;
            QTimer::singleShot(0, [&] {
                Window *w = reg().window(QLatin1String(form));
                if (!w)
                    return;
                ran = true;
                steps(w);
                w->close();
            });
            const QByteArray n = QByteArray(form) == "Form4" ? "4" : QByteArray(form).right(1);
            click(menu, ("Command" + n).constData());
            EXPECT_TRUE(ran) << form;
        };
    }

    // Presses that bring up boxes, each in the window state that calls for them.
    std::vector<Row> boxRows();
};

const QString kSiteMissing = u"該当する現場名称がありません、手入力して下さい。"_qs;
const QString kLookUpFailed = u"エラーが発生しました。Command3"_qs;
const QString kOver50m = u"注意：５０ｍを超える場合は警戒区域を分ける必要があります。"_qs;

// A room calculated by hand: site, room, sizes, detector, heights, class and structure.
void calculateRoom(Window *w, const char *width, const char *depth, const char16_t *type, const char16_t *ceiling,
                   const char16_t *beam, const char *cls)
{
    setCombo(w, "Combo4", u"本社ビル"_qs);
    setCombo(w, "Combo5", u"事務室"_qs);
    setBox(w, "Text4", QLatin1String(width));
    setBox(w, "Text5", QLatin1String(depth));
    if (w->objectName() == u"Form4")
        setBox(w, "Text2", u"30"_qs);
    setCombo(w, "Combo1", QString::fromUtf16(type));
    setCombo(w, "Combo2", QString::fromUtf16(ceiling));
    setCombo(w, "Combo3", QString::fromUtf16(beam));
    click(w, cls);
    click(w, "Option2(0)"); // 耐火
    click(w, "Command2");
}

} // namespace

std::vector<Row> BehindTheBox::boxRows()
{
    std::vector<Row> rows = {
        // A factor that asks for a spacing past the rack's figures: results emptied, S=3d shown.
        {"rack: factor 0.85 for 47 cables", window("Form17"),
         [](Window *w) {
             registerCable(w, "CVT22", "47");
             click(w, "Command2");
             setCombo(w, "Combo4", u"0.85"_qs);
         },
         [](Window *w) { click(w, "Command2"); },
         {"Text3", "Text4", "Label7", "Label11", "Combo2", "Combo4"},
         {"1114", "1200", "吊り間重量 100.4 kg", "インサートは３分です", "S=d", "0.85"},
         {{u"特別注文のラックです。"_qs, {"", "", "", "", "S=3d", "0.85"}}},
         {"", "", "", "", "S=3d", "0.85"}},

        // Three cables at 2 m: the occupancy and interval warnings over the new figures.
        {"raceway: more cables and a longer interval", window("Form19"),
         [](Window *w) {
             registerCable(w, "CV5.5-3C", "1");
             click(w, "Command2");
             registerCable(w, "CV5.5-3C", "2");
             setCombo(w, "Combo1", u"2"_qs);
         },
         [](Window *w) { click(w, "Command2"); },
         {"Label6", "Label11", "Label4"},
         {"165", "11.8(%)", "3.8"},
         {{u"許容断面積の２０％をオーバーしています。ケーブルを少なくしてください。"_qs, {"495", "35.4(%)", "6.2"}},
          {u"支持間隔は１.５ｍとすることが望ましいのです。"_qs, {"495", "35.4(%)", "6.2"}}},
         {"495", "35.4(%)", "6.2"}},

        // An interval of no length after two more cables: refused over empty figures, none of
        // the one cable's beside the three.
        {"raceway: an interval of no length after more cables", window("Form19"),
         [](Window *w) {
             registerCable(w, "CV5.5-3C", "1");
             click(w, "Command2");
             registerCable(w, "CV14-3C", "2");
             setCombo(w, "Combo1", u"-1"_qs);
         },
         [](Window *w) { click(w, "Command2"); },
         {"Label6", "Label11", "Label4", "Combo1"},
         {"165", "11.8(%)", "3.8", "-1"},
         {{u"エラーが発生しました。HAN_TEI"_qs, {"", "", "", "-1"}}},
         {"", "", "", "-1"}},

        // 6 / 4 kVA is just balanced (40 %); 6 / 3.9 is not.
        {"single-phase three-wire: an unbalance over 40 %", window("Form16"),
         [](Window *w) {
             setBox(w, "Text3", u"6"_qs);
             setBox(w, "Text5", u"4"_qs);
             setBox(w, "Text7", u"0"_qs);
             click(w, "Command1");
             setBox(w, "Text5", u"3.9"_qs);
         },
         [](Window *w) { click(w, "Command1"); },
         {"Label2"},
         {"40"},
         {{u"不平衡です。負荷のバランスを調整してください。"_qs, {"42.4"}}},
         {"42.4"}},

        // The next circuit after 次の計算 emptied the results: its sizes and drops behind the 5 % box.
        {"mercury lamp: the next circuit with a drop of 5 % or more", window("Form12"),
         [](Window *w) {
             setBox(w, "Text3", u"HL-1"_qs);
             setCombo(w, "Combo1", u"1.5"_qs);
             setCombo(w, "Combo3", u"4"_qs);
             setBox(w, "Text1", u"30"_qs);
             setBox(w, "Text4", u"10"_qs);
             click(w, "Command1");
             click(w, "Command2"); // 次の計算
             setBox(w, "Text3", u"HL-2"_qs);
             setCombo(w, "Combo2", u"2000"_qs);
             setCombo(w, "Combo1", u"1.5"_qs);
             setCombo(w, "Combo3", u"2"_qs);
             setBox(w, "Text1", u"60"_qs);
             setBox(w, "Text4", u"10"_qs);
         },
         [](Window *w) { click(w, "Command1"); },
         {"Label28", "Label30", "Text12", "Text13", "Text14", "Text15", "Label25"},
         {"", "", "", "", "", "", ""},
         {{u"合計の電圧降下率が５％以上ではランプが点灯しない場合があります。"_qs,
           {"5.5X2", "1.6X2", "11.7", "5.8", "2.6", "2", "7.69"}}},
         {"5.5X2", "1.6X2", "11.7", "5.8", "2.6", "2", "7.69"}},

        // A cable name not in the table, after a cable and conduit C were registered.
        {"conduit: a cable that is not in the table", window("Form1"),
         [](Window *w) {
             registerCable(w, "IV2.0", "1");
             setCombo(w, "Combo1", u"C"_qs);
             click(w, "Command4"); // 配管登録
             setCombo(w, "Combo3", u"IV99"_qs);
         },
         [](Window *w) { click(w, "Command1"); },
         {"Command1", "Command4", "Label1"},
         {"登録完了", "登録完了", "IV電線の１本時の３２％に設定しました。"},
         {{u"該当電線がありません、電線名称をかくにんしてやり直して下さい。"_qs,
           {"登録完了", "配管登録", "電線は  1 本です。次に配管を設定して下さい。"}}},
         {"登録完了", "配管登録", "電線は  1 本です。次に配管を設定して下さい。"}},

        // 次の計算 with a calculation number that is no number: the reset is whole before its box.
        {"pull box: next calculation with the number abc", window("Form21"),
         [](Window *w) {
             setCombo(w, "Combo1", u"54"_qs);
             click(w, "Command4");
             click(w, "Command6"); // 2段目登録
             setCombo(w, "Combo1", u"54"_qs);
             click(w, "Command4");
             click(w, "Command2");
             setBox(w, "Text2", u"abc"_qs);
         },
         [](Window *w) { click(w, "Command3"); },
         {"Label3", "Label4", "Label5", "Label6", "Command6", "Text2"},
         {"W=550", "D=550", "H=350", "補強ｱﾝｸﾞﾙ=40", "3段目登録", "abc"},
         {{u"エラーが発生しました。Command3_Click"_qs, {"", "", "", "", "2段目登録", "abc"}}},
         {"", "", "", "", "2段目登録", "abc"}},
    };

    // 検索 after a room calculated by hand: the look-up empties the results and the presets
    // before its first box. Without the database it finds no site and then fails; with it, a
    // 60 m room of a site it does not hold brings the 50 m warning and the site box, and the
    // room's presets come after them. The single room's look-up has no 50 m warning.
    struct Detector
    {
        const char *form;
        const char *width, *depth;
        const char16_t *type, *ceiling, *beam;
        const char *cls;
        QStringList calculated; // what the look-up finds
    };
    const Detector detectors[] = {
        {"Frm1", "12", "8", u"煙感知器", u"4m未満", u"0.6m未満", "Option1(2)",
         {"150", "96", "1", "2", "0", "煙感知器", "4m未満", "0.6m未満"}},
        {"Frm2", "2", "20", u"煙感知器", u"4m未満", u"0.6m未満", "Option1(2)",
         {"30", "1", "2", "0", "煙感知器", "4m未満", "0.6m未満"}},
        {"Frm3", "10", "10", u"差動スポット", u"4m-8m未満", u"0.6m未満", "Option1(1)",
         {"20", "100", "5", "1", "0", "差動スポット", "4m-8m未満", "0.6m未満"}},
        {"Form4", "12", "8", u"煙感知器", u"4m未満", u"0.6m未満", "Option1(2)",
         {"150", "96", "1", "2", "0", "煙感知器", "4m未満", "0.6m未満"}},
    };
    for (const Detector &d : detectors) {
        const QByteArray form(d.form);
        // The long narrow room has no room-area box (Text6).
        QStringList controls = {"Text3", "Text6", "Text7", "Option1", "Option2", "Combo1", "Combo2", "Combo3"};
        // The room of the default database (事務室), under the fallback site's class and structure.
        QStringList presets = {"", "", "", "2", "0", "差動スポット", "4m未満", "0.4m未満"};
        if (form == "Frm2") {
            controls.removeAt(1);
            presets.removeAt(1);
        }
        const QStringList emptied(controls.size(), QString());

        const auto calculate = [d](Window *w) { calculateRoom(w, d.width, d.depth, d.type, d.ceiling, d.beam, d.cls); };
        const auto lookUp = [](Window *w) { click(w, "Command3"); };
        rows.push_back({form.toStdString() + ": 検索 without the database", detector(d.form, false), calculate, lookUp,
                        controls, d.calculated, {{kSiteMissing, emptied}, {kLookUpFailed, emptied}}, emptied});
        if (form == "Form4")
            continue;
        rows.push_back({form.toStdString() + ": 検索 of a 60 m room of an unknown site", detector(d.form, true),
                        [calculate](Window *w) {
                            calculate(w);
                            setCombo(w, "Combo4", u"無い現場"_qs);
                            setBox(w, "Text4", u"60"_qs);
                        },
                        lookUp, controls, d.calculated, {{kOver50m, emptied}, {kSiteMissing, emptied}}, presets});
    }

    return rows;
}

TEST_F(BehindTheBox, EachBoxStandsOverWhatThePressHasSetSoFar)
{
    const std::vector<Row> rows = boxRows();
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        startAfresh();
        r.in([&](Window *w) {
            r.setup(w);
            ASSERT_TRUE(folder.messages().isEmpty()) << folder.messages().join(u'|').toStdString();
            EXPECT_EQ(shown(w, r.controls), r.before);

            std::vector<Box> seen;
            folder.fake().onMessage = [&](const QString &text) { seen.push_back({text, shown(w, r.controls)}); };
            r.press(w);
            folder.fake().onMessage = nullptr;

            EXPECT_EQ(folder.messages().size(), int(r.boxes.size())) << folder.messages().join(u'|').toStdString();
            for (size_t i = 0; i < std::min(seen.size(), r.boxes.size()); ++i) {
                EXPECT_EQ(seen[i].text, r.boxes[i].text);
                EXPECT_EQ(seen[i].behind, r.boxes[i].behind) << "behind " << seen[i].text.toStdString();
            }
            EXPECT_EQ(shown(w, r.controls), r.after);
        });
    }
}

namespace {

// How an assistive technology reaches a window behind a box: the Press of every
// button, the Toggle of every option, the Toggle of a grid cell beside the current
// one, or the Press of every menu command. Nothing is the press alone.
enum class Reach { Nothing, Buttons, Options, GridCell, Menus };

const char *nameOf(Reach how)
{
    switch (how) {
    case Reach::Nothing: return "alone";
    case Reach::Buttons: return "Press on every button";
    case Reach::Options: return "Toggle on every option";
    case Reach::GridCell: return "Toggle on a grid cell";
    case Reach::Menus: return "every menu command";
    }
    return "";
}

// Reaches the window's controls of that kind; false when it has none.
bool reach(Window *w, Reach how)
{
    bool any = false;
    switch (how) {
    case Reach::Nothing:
        break;
    case Reach::Buttons:
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
            if (!b->isCheckable() && !b->objectName().isEmpty() && !b->objectName().startsWith(u"qt_") && b->isEnabled()
                && b->isVisibleTo(w)) {
                test::pressByReader(b);
                any = true;
            }
        // The Press clicks once the event loop has turned for it, as it turns behind a box.
        QTest::qWait(150);
        break;
    case Reach::Options:
        for (QRadioButton *o : w->findChildren<QRadioButton *>())
            if (!o->isChecked() && o->isEnabled()) {
                test::toggle(o);
                any = true;
            }
        break;
    case Reach::GridCell:
        for (FlexGrid *g : w->findChildren<FlexGrid *>()) {
            const int first = g->fixedRows();
            test::toggleCell(g, g->row() == first + 1 ? first + 2 : first + 1, g->fixedCols());
            any = true;
        }
        break;
    case Reach::Menus:
        for (const auto &[menu, action] : test::menuCommands(w->menuBar()))
            if (action->isEnabled()) {
                test::triggerByReader(menu, action);
                any = true;
            }
        break;
    }
    return any;
}

// Everything a window shows that a press can change, a line each: the named
// controls' texts, checks and enabled looks, every grid cell with the current cell
// and the selection, the focus, the captions and the program's windows on screen.
QStringList screenOf(const Window *w)
{
    QStringList lines;
    for (const QWidget *c : w->findChildren<QWidget *>()) {
        const QString name = c->objectName();
        if (name.isEmpty() || name.startsWith(u"qt_"))
            continue;
        QString line = name + u'=';
        if (auto *e = qobject_cast<const QLineEdit *>(c)) {
            line += e->text();
        } else if (auto *l = qobject_cast<const QLabel *>(c)) {
            line += l->text();
        } else if (auto *b = qobject_cast<const QComboBox *>(c)) {
            line += QStringLiteral("%1 / %2 items").arg(b->currentText()).arg(b->count());
        } else if (auto *b = qobject_cast<const QAbstractButton *>(c)) {
            line += b->text() + (b->isChecked() ? QStringLiteral(" (checked)") : QString());
        } else if (auto *g = qobject_cast<const FlexGrid *>(c)) {
            line += QStringLiteral("current %1,%2").arg(g->row()).arg(g->col());
            for (const QModelIndex &i : g->selectionModel()->selectedIndexes())
                line += QStringLiteral(" selected %1,%2").arg(i.row()).arg(i.column());
            for (int r = 0; r < g->rows(); ++r)
                for (int col = 0; col < g->cols(); ++col)
                    if (!g->textMatrix(r, col).isEmpty())
                        line += QStringLiteral(" [%1,%2]%3").arg(r).arg(col).arg(g->textMatrix(r, col));
        } else {
            continue;
        }
        lines << line + (c->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
    }
    lines << u"focus="_qs + (w->focusWidget() ? w->focusWidget()->objectName() : QString());
    lines << u"caption="_qs + w->windowTitle() + u" / "_qs + appTitle();
    QStringList open;
    for (const QWidget *t : QApplication::topLevelWidgets())
        if (qobject_cast<const Window *>(t) && t->isVisible())
            open << t->objectName();
    open.sort();
    lines << u"open="_qs + open.join(u' ');
    return lines;
}

// The lines where two screens differ, each as it reads in both; empty when none does.
std::string differences(const QStringList &was, const QStringList &is)
{
    QStringList lines;
    for (qsizetype i = 0; i < std::max(was.size(), is.size()); ++i)
        if (was.value(i) != is.value(i))
            lines << u"- "_qs + was.value(i) << u"+ "_qs + is.value(i);
    return lines.join(u'\n').toStdString();
}

// A press that brings up a box or a dialog, in the window state that calls for it.
struct PressRow
{
    std::string name;
    std::function<void(const std::function<void(Window *)> &)> in;
    std::function<void(Window *)> setup;
    std::function<void(Window *)> press;
};

} // namespace

TEST_F(BehindTheBox, NothingReachedBehindABoxStartsAPress)
{
    const auto none = [](Window *) {};
    const auto trig = [](const char *action) { return [action](Window *w) { test::trigger(w, action); }; };
    // A menu child of the fire-alarm frame: the fire-alarm menu, or the detector menu it shows.
    const auto menuChild = [this](bool detectorMenu) {
        return [this, detectorMenu](const std::function<void(Window *)> &steps) {
            open("MDIForm1");
            Window *menu = reg().window(u"FrmMENUA"_qs);
            if (detectorMenu) {
                click(menu, "Command3"); // 感知器計算
                menu = reg().window(u"FrmMENUC"_qs);
            }
            ASSERT_NE(menu, nullptr);
            steps(menu);
        };
    };

    std::vector<PressRow> rows;
    for (const Row &r : boxRows())
        rows.push_back({r.name, r.in, r.setup, r.press});
    const std::vector<PressRow> more = {
        // The drop-rate box in the middle of the press, then the growth warning; a row is written.
        {"voltage drop: a 600 m feeder", window("Form14"),
         [](Window *w) {
             setCombo(w, "Combo3", u"210V"_qs);
             setBox(w, "Text1", u"600"_qs);
             setBox(w, "Text4", u"15"_qs);
             setCombo(w, "Combo2", u"0.8"_qs);
         },
         [](Window *w) { click(w, "Command1"); }},
        {"voltage drop: 開く cancelled", window("Form14"), none, trig("IDM_DOPEN")},
        {"voltage drop: 保存 cancelled", window("Form14"), none, trig("IDM_DSAVE")},
        // A voltage of no class: the design values fail over the emptied figures.
        {"motor: a voltage of no class", window("Form7"),
         [](Window *w) {
             setCombo(w, "Combo1", u"15"_qs);
             setCombo(w, "Combo2", u"300"_qs);
         },
         [](Window *w) { click(w, "Command1"); }},
        {"package: no unit capacity", window("Form11"), none, [](Window *w) { click(w, "Command1"); }},
        {"tier division: a gap that is no number", window("Form27"), [](Window *w) { setCombo(w, "Combo3", u"abc"_qs); },
         [](Window *w) { click(w, "Command1"); }},
        {"database editor: 保存 with no database open", window("Form8"), none, trig("IDM_HOZON")},
        {"main menu: the version box", window("Form5"), none, trig("IDM_JOHO")},
        {"main menu: the wiring duct's notice", window("Form5"), none, [](Window *w) { click(w, "Command7"); }},
        {"detector: 保存 cancelled", detector("Frm1", true), none, trig("IDM_DSAVE")},
    };
    rows.insert(rows.end(), more.begin(), more.end());
    // The printer dialog, cancelled, in one window of every kind.
    const auto print = trig("IDM_PRINT");
    for (const char *form : {"Form5", "Form6", "Form20", "Form8", "Form1", "Form14", "Form16", "Form7", "Form11", "Form12",
                             "Form17", "Form19", "Form29", "Form21", "Form27"})
        rows.push_back({std::string(form) + ": 印刷 cancelled", window(form), none, print});
    rows.push_back({"FrmMENUA: 印刷 cancelled", menuChild(false), none, print});
    rows.push_back({"FrmMENUC: 印刷 cancelled", menuChild(true), none, print});
    rows.push_back({"Frm1: 印刷 cancelled", detector("Frm1", true), none, print});

    for (const PressRow &r : rows) {
        QStringList alone;
        for (const Reach how : {Reach::Nothing, Reach::Buttons, Reach::Options, Reach::GridCell, Reach::Menus}) {
            SCOPED_TRACE(r.name + ", " + nameOf(how));
            startAfresh();
            bool waited = false, reached = false;
            QStringList left;
            r.in([&](Window *w) {
                r.setup(w);
                ASSERT_TRUE(folder.messages().isEmpty()) << folder.messages().join(u'|').toStdString();
                // The first box or dialog of the press: every control of the kind is reached behind it.
                const auto behind = [&, w] {
                    if (!std::exchange(waited, true))
                        reached = reach(w, how);
                };
                folder.fake().onMessage = [&](const QString &) { behind(); };
                folder.fake().onFileDialog = [&](const QString &) { behind(); };
                folder.fake().onPrinterDialog = behind;
                r.press(w);
                folder.fake().onMessage = nullptr;
                folder.fake().onFileDialog = nullptr;
                folder.fake().onPrinterDialog = nullptr;
                left = screenOf(w) + folder.messages();
            });
            EXPECT_TRUE(waited) << "no box or dialog came up";
            if (how == Reach::Nothing)
                alone = left;
            else if (reached)
                EXPECT_EQ(differences(alone, left), "");
        }
    }
}

TEST_F(BehindTheBox, AFrameStaysOpenWhileAMenuInsideItWaitsOnItsCalculator)
{
    // 全てのウィンドウを終了, chosen through the accessibility interface while the detector
    // menu waits on the calculator it opened modally: the fire-alarm frame, which holds the
    // menu, stays open with it, and the menu's press ends in a window that is still there.
    open("Form5");
    open("MDIForm1");
    click(reg().window(u"FrmMENUA"_qs), "Command3"); // 感知器計算
    const QPointer<Window> menu = reg().window(u"FrmMENUC"_qs);
    ASSERT_NE(menu, nullptr);
    bool ran = false;
    QTimer::singleShot(0, [&] {
        Window *main = reg().window(u"Form5"_qs);
        for (const auto &[list, action] : test::menuCommands(main->menuBar()))
            if (action->objectName() == u"IDM_END")
                test::triggerByReader(list, action);
        ran = true;
        // The calculator is among the windows closed; a calculator left open is closed here.
        if (Window *calculator = reg().window(u"Frm1"_qs))
            calculator->close();
    });
    click(menu, "Command1"); // 一般居室
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ran);
    EXPECT_EQ(reg().window(u"Form5"_qs), nullptr);
    EXPECT_EQ(reg().window(u"Frm1"_qs), nullptr);
    EXPECT_NE(reg().window(u"MDIForm1"_qs), nullptr);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(reg().window(u"FrmMENUC"_qs), menu);
    EXPECT_TRUE(menu->isVisible());
}
