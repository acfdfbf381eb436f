// A first calculation of a motor shows and stores what a new window shows for the
// same screen, whatever motor the window calculated before: on a later 計算 that
// names another motor, after 次の計算, through 始に戻す and after データ読込み.

#include "form7model.h"
#include "feedertest.h"
#include "numtext.h"

#include <gtest/gtest.h>

using namespace kb;
using namespace kb::feeder;
using namespace kb::feedertest;

namespace {

struct Motor
{
    const char *output, *voltage, *start;
};

struct Settings
{
    const char *mode, *wire, *laying;
};

// A window opened on the default tables, with these settings in place of the load's.
void open(Form7Model &m, const Settings &s)
{
    m.DD = defaultCableSize();
    m.layOutGrid();
    m.setDefaults();
    m.KEISAN_MODE = QString::fromUtf8(s.mode);
    m.FUSETU_HOUHOU = QString::fromUtf8(s.laying);
    if (QString::fromUtf8(s.wire) == QLatin1String("IV"))
        m.IDM_IV_Click();
    else
        m.IDM_CV3C_Click();
}

void enter(Form7Model &m, const Motor &motor)
{
    m.Combo1 = QString::fromUtf8(motor.output);
    m.Combo2 = QString::fromUtf8(motor.voltage);
    m.Combo3 = QString::fromUtf8(motor.start);
}

// What a calculation leaves on show and in the row it writes, and the boxes it showed; the
// status line left out where the press writes its own.
std::string leftByPress(const Form7Model &m, const QStringList &boxes, bool withStatus = true)
{
    return pressLines({{"Combo1", m.Combo1}, {"Combo2", m.Combo2}, {"Combo3", m.Combo3}, {"Combo4", m.Combo4},
                       {"Combo5", m.Combo5}, {"Combo6", m.Combo6}, {"Text1", m.Text1}, {"Text2", m.Text2}, {"Text3", m.Text3},
                       {"Text4", m.Text4}, {"Label1", withStatus ? m.Label1 : QString()}, {"Label7", m.Label7},
                       {"Label8", m.Label8}, {"Label9", m.Label9}, {"Label10", m.Label10}, {"Label11", m.Label11},
                       {"Label12", m.Label12}, {"Label13", m.Label13}, {"Label14", m.Label14}, {"Label15", m.Label15},
                       {"Label16", m.Label16}, {"Label17", m.Label17}, {"Label18", m.Label18}},
                      m.MSFlexGrid1, CDbl(m.Text2), 25, boxes);
}

// A new window given the screen, the settings and the table `m` has now, calculated once.
std::string freshWindow(const Form7Model &m, const Settings &s, bool withStatus = true)
{
    test::TestFolder f;
    Form7Model w;
    open(w, s);
    w.DD = m.DD;
    w.DENGEN_SHUBETU = m.DENGEN_SHUBETU;
    w.FUSETU_HOUHOU = m.FUSETU_HOUHOU;
    for (auto box : {&Form7Model::Combo1, &Form7Model::Combo2, &Form7Model::Combo3, &Form7Model::Combo4, &Form7Model::Combo5,
                     &Form7Model::Combo6, &Form7Model::Text1, &Form7Model::Text2, &Form7Model::Text3, &Form7Model::Text4})
        w.*box = m.*box;
    w.Command1_Click();
    return leftByPress(w, f.messages(), withStatus);
}

// How the window comes to calculate motor B afresh after motor A.
enum class Path { LaterClick, NextCalculation, StartAgain, ReadBack };

const char *nameOf(Path p)
{
    switch (p) {
    case Path::LaterClick: return "later 計算";
    case Path::NextCalculation: return "次の計算";
    case Path::StartAgain: return "始に戻す";
    case Path::ReadBack: return "データ読込み";
    }
    return "";
}

} // namespace

TEST(MotorFirstCalculation, AnotherMotorShowsAndStoresWhatANewWindowDoes)
{
    // Motor A, then motor B: the start method alone both ways and with the other two, a
    // start method typed, and the output or the voltage class alone.
    const struct
    {
        Motor a, b;
    } motors[] = {
        {{"18.5", "400V級", "ｽﾀｰﾃﾞﾙﾀ"}, {"18.5", "400V級", "直入れ"}}, // start method alone, both ways
        {{"18.5", "400V級", "直入れ"}, {"18.5", "400V級", "ｽﾀｰﾃﾞﾙﾀ"}},
        {{"18.5", "400V級", "ｽﾀｰﾃﾞﾙﾀ"}, {"2.2", "400V級", "直入れ"}}, // output and start method
        {{"18.5", "400V級", "ｽﾀｰﾃﾞﾙﾀ"}, {"7.5", "200V級", "直入れ"}}, // all three
        {{"7.5", "200V級", "直入れ"}, {"18.5", "400V級", "ｽﾀｰﾃﾞﾙﾀ"}},
        {{"18.5", "400V級", "直入れ"}, {"18.5", "400V級", "Y-Δ"}}, // a typed start method has no frame of its own
        {{"22", "200V級", "ｽﾀｰﾃﾞﾙﾀ"}, {"11", "200V級", "ｽﾀｰﾃﾞﾙﾀ"}},  // output alone
        {{"18.5", "400V級", "ｽﾀｰﾃﾞﾙﾀ"}, {"18.5", "200V級", "ｽﾀｰﾃﾞﾙﾀ"}}, // voltage class alone
    };
    const Settings settings[] = {
        {"SEKKEI", "IV", "C"}, {"SEKKEI", "CV-3C", "G"}, {"SEKKEI", "IV", "RACK"}, {"SEKKEI", "CV-3C", "RACK"},
    };
    for (const Path path : {Path::LaterClick, Path::NextCalculation, Path::StartAgain, Path::ReadBack})
        for (const Settings &s : settings)
            for (const auto &[a, b] : motors) {
                test::TestFolder f;
                Form7Model m;
                open(m, s);
                enter(m, a);
                m.Command1_Click();
                ASSERT_EQ(m.KEISAN_KAISUU, 1);
                if (path == Path::NextCalculation) {
                    m.Command2_Click();
                } else if (path == Path::ReadBack) {
                    m.Command2_Click();
                    m.MSFlexGrid1.setRow(1);
                    m.MSFlexGrid1_Click();
                    m.Command5_Click();
                    // The row does not hold its start method: the one on screen is taken for it, and
                    // that motor on a later 計算 is the row's motor recalculated.
                    if (m.Combo1 == QString::fromUtf8(b.output) && m.Combo2 == QString::fromUtf8(b.voltage) &&
                        m.Combo3 == QString::fromUtf8(b.start))
                        continue;
                }
                enter(m, b);
                const int before = f.messages().size();
                if (path == Path::StartAgain)
                    m.Command4_Click();
                else
                    m.Command1_Click();
                const bool withStatus = path != Path::StartAgain; // 始に戻す says so in the status line
                const std::string where = std::string(nameOf(path)) + ", " + s.wire + " " + s.laying + ": " + a.output + " " +
                                          a.voltage + " " + a.start + " then " + b.output + " " + b.voltage + " " + b.start;
                EXPECT_EQ(m.KEISAN_KAISUU, 1) << where;
                EXPECT_EQ(leftByPress(m, f.messages().mid(before), withStatus), freshWindow(m, s, withStatus)) << where;
            }
}

TEST(MotorFirstCalculation, TheSecondaryWiringOfAStarDeltaStartStandsUntilAnotherMotor)
{
    test::TestFolder f;
    Form7Model m;
    open(m, {"SEKKEI", "IV", "C"});
    enter(m, {"18.5", "400V級", "ｽﾀｰﾃﾞﾙﾀ"});
    m.Command1_Click();
    const QStringList secondary{"8X3", "39", "38"};
    ASSERT_EQ(QStringList({m.Label15, m.Label16, m.Label17}), secondary);

    // A later calculation of the same motor does not look the secondary wiring up again.
    m.Text1 = "120";
    m.Command1_Click();
    ASSERT_GT(m.KEISAN_KAISUU, 1) << f.messages().join(u'|').toStdString();
    EXPECT_EQ(QStringList({m.Label15, m.Label16, m.Label17}), secondary);
    EXPECT_EQ(gridRow(m.MSFlexGrid1, 1, 23).mid(20), secondary);

    // The case: the same output started direct on line.
    m.Combo3 = "直入れ";
    m.Command1_Click();
    EXPECT_EQ(QStringList({m.Label15, m.Label16, m.Label17}), QStringList({"", "", ""}));
    EXPECT_EQ(gridRow(m.MSFlexGrid1, 1, 23).mid(20), QStringList({"", "", ""}));

    // 始に戻す of a star-delta row writes its secondary wiring again.
    m.Combo3 = "ｽﾀｰﾃﾞﾙﾀ";
    m.Command4_Click();
    EXPECT_EQ(QStringList({m.Label15, m.Label16, m.Label17}), secondary);
    EXPECT_EQ(gridRow(m.MSFlexGrid1, 1, 23).mid(20), secondary);
}

TEST(MotorFirstCalculation, WithoutADesignRowNoFigureOfTheRowReadBackStands)
{
    // Construction mode takes no design row, and a window without a laying looks no conduit
    // up: a row read back from a design-mode file leaves none of its design figures or its
    // conduits to the next motor.
    Form7Model design;
    {
        test::TestFolder f;
        open(design, {"SEKKEI", "IV", "C"});
        enter(design, {"18.5", "400V級", "ｽﾀｰﾃﾞﾙﾀ"});
        design.Command1_Click();
        ASSERT_EQ(design.Label15, "8X3");
    }
    for (const Settings &s : {Settings{"SEKOU", "IV", "C"}, Settings{"SEKOU", "IV", "RACK"}, Settings{"SEKOU", "IV", ""}}) {
        test::TestFolder f;
        Form7Model m;
        open(m, s);
        for (int c = 1; c <= 25; ++c)
            m.MSFlexGrid1.setTextMatrix(1, c, design.MSFlexGrid1.textMatrix(1, c));
        m.FUSETU_HOUHOU = QString::fromUtf8(s.laying); // as the window had it before the read-back
        m.MSFlexGrid1.setRow(1);
        m.MSFlexGrid1_Click();
        m.Command5_Click();
        m.FUSETU_HOUHOU = QString::fromUtf8(s.laying);
        // Another output, on the row's length and current.
        m.Combo1 = "15";
        m.Combo4 = "22X3";
        const int before = f.messages().size();
        m.Command1_Click();
        EXPECT_EQ(leftByPress(m, f.messages().mid(before)), freshWindow(m, s)) << s.laying;
    }
}

namespace {

// A motor and, for construction mode, the size, length and current typed for it.
struct Entry
{
    Motor motor;
    const char *size, *length, *current;
};

void otherStart(Form7Model &m)
{
    m.Combo3 = m.Combo3 == QStringLiteral("直入れ") ? QStringLiteral("ｽﾀｰﾃﾞﾙﾀ") : QStringLiteral("直入れ");
}

// The design row of the output in Combo1 in the voltage class of Combo2.
int designRow(const Form7Model &m)
{
    const int first = Val(m.Combo2) < 300 ? 31 : 11;
    for (int r = first; r < first + 20; ++r)
        if (m.DD.at(1, r) == m.Combo1)
            return r;
    return 0;
}

// The allowable-current row of the size in Combo4.
int allowableRow(const Form7Model &m)
{
    for (int r = 251; r <= 350; ++r)
        if (m.DD.at(1, r) == m.Combo4)
            return r;
    return 0;
}

} // namespace

TEST(MotorFirstCalculation, AFailedFirstCalculationLeavesTheNextOneWhatANewWindowHas)
{
    // Motor A is calculated, then a change makes the next 計算 a first calculation that a box
    // ends once the figures of A are emptied. The box stands over that press as it would in a
    // new window, and the row of A stays. With the input put right, and a result typed over
    // or not in between, 計算 shows and stores what a new window does for that screen.
    using Change = void (*)(Form7Model &, const Entry &);
    struct Case
    {
        const char *name, *mode;
        Change fail;
        QStringList boxes;
        Change putRight;
        bool writesRow = false; // the box comes after the grid row
    };
    const auto voltageBack = [](Form7Model &m, const Entry &a) { m.Combo2 = QString::fromUtf8(a.motor.voltage); };
    const auto tableBack = [](Form7Model &m, const Entry &) {
        m.DD = defaultCableSize();
        otherStart(m);
    };
    const auto dataNumberBack = [](Form7Model &m, const Entry &) { m.Text2 = "1"; };
    const Case cases[] = {
        {"voltage below the classes", "SEKKEI", [](Form7Model &m, const Entry &) { m.Combo2 = "100"; }, {err("HYOU_JI")},
         voltageBack},
        {"voltage between the classes", "SEKKEI", [](Form7Model &m, const Entry &) { m.Combo2 = "300"; }, {err("HYOU_JI")},
         voltageBack},
        {"voltage above the classes", "SEKKEI", [](Form7Model &m, const Entry &) { m.Combo2 = "500"; }, {err("HYOU_JI")},
         voltageBack},
        // The class reads "2 00" as 200, the drop rate its first three characters.
        {"voltage of a class the rate cannot read", "SEKKEI", [](Form7Model &m, const Entry &) { m.Combo2 = "2 00V級"; },
         {err("KOUKA_LITU")}, voltageBack},
        {"design size without its form", "SEKKEI",
         [](Form7Model &m, const Entry &) {
             m.DD.set(3, designRow(m), m.Combo4.chopped(2));
             otherStart(m);
         },
         {err("DENSEN_SUCHI")}, tableBack},
        {"design length no number", "SEKKEI",
         [](Form7Model &m, const Entry &) {
             m.DD.set(4, designRow(m), "abc");
             otherStart(m);
         },
         {err(" DENATU_KOUKA")}, tableBack},
        // From the grid row on, the motor of the failed press stays on screen: only the input is put right.
        {"data number no number", "SEKKEI", [](Form7Model &m, const Entry &) { otherStart(m); m.Text2 = "abc"; },
         {err("Command1_Click")}, dataNumberBack},
        {"data number 0", "SEKKEI", [](Form7Model &m, const Entry &) { otherStart(m); m.Text2 = "0"; },
         {err("Command1_Click")}, dataNumberBack},
        {"data number 101", "SEKKEI", [](Form7Model &m, const Entry &) { otherStart(m); m.Text2 = "101"; },
         {err("Command1_Click")}, dataNumberBack},
        {"allowable current no number", "SEKKEI",
         [](Form7Model &m, const Entry &) {
             m.DD.set(2, allowableRow(m), "abc");
             otherStart(m);
         },
         {err("KYOYOU_CHECK")}, [](Form7Model &m, const Entry &) { m.DD = defaultCableSize(); }, true},
        // The overload margin is read by its numeric prefix, which a damaged cell refuses.
        {"overload margin unreadable", "SEKKEI",
         [](Form7Model &m, const Entry &) {
             m.DD.set(2, 9, m.DD.at(2, 9) + kUnreadableMark);
             otherStart(m);
         },
         {err("Command1_Click")}, [](Form7Model &m, const Entry &) { m.DD = defaultCableSize(); }, true},

        {"size without its form", "SEKOU",
         [](Form7Model &m, const Entry &) {
             m.Combo4.chop(2);
             otherStart(m);
         },
         {err("DENSEN_SUCHI")},
         [](Form7Model &m, const Entry &a) {
             m.Combo4 = QString::fromUtf8(a.size);
             otherStart(m);
         }},
        {"drop past 16 bits", "SEKOU",
         [](Form7Model &m, const Entry &) {
             m.Text1 = "9999";
             otherStart(m);
         },
         {err(" DENATU_KOUKA")},
         [](Form7Model &m, const Entry &a) {
             m.Text1 = QString::fromUtf8(a.length);
             otherStart(m);
         }},
        {"voltage the rate cannot read", "SEKOU", [](Form7Model &m, const Entry &) { m.Combo2 = "2 00V級"; },
         {err("KOUKA_LITU")}, voltageBack},
        {"output with its unit", "SEKOU", [](Form7Model &m, const Entry &) { m.Combo1 += "kW"; }, {err("Command1_Click")},
         [](Form7Model &m, const Entry &a) { m.Combo1 = QString::fromUtf8(a.motor.output); }},
        {"data number 0", "SEKOU", [](Form7Model &m, const Entry &) { otherStart(m); m.Text2 = "0"; },
         {err("Command1_Click")}, dataNumberBack},
        {"size no row holds", "SEKOU",
         [](Form7Model &m, const Entry &) {
             m.Combo4 = "45X3";
             otherStart(m);
         },
         {err("KYOYOU_CHECK")}, [](Form7Model &m, const Entry &a) { m.Combo4 = QString::fromUtf8(a.size); }, true},
    };
    const Entry motors[] = {
        {{"15", "200V級", "直入れ"}, "38X3", "75", "65"},
        {{"22", "200V級", "ｽﾀｰﾃﾞﾙﾀ"}, "60X3", "83", "93"}, // secondary 38X3
    };
    const struct
    {
        const char *name;
        void (*edit)(Form7Model &);
    } edits[] = {
        {"nothing typed over", [](Form7Model &) {}},
        {"drop typed over", [](Form7Model &m) { m.Combo5 = "9"; }},
        {"length typed over", [](Form7Model &m) { m.Text1 = "45"; }},
    };
    for (const Case &c : cases)
        for (const Entry &a : motors)
            for (const auto &edit : edits) {
                SCOPED_TRACE(std::string(c.mode) + " " + c.name + ", " + a.motor.output + " kW " + a.motor.start + ", " +
                             edit.name);
                const Settings s{c.mode, "IV", "C"};
                test::TestFolder f;
                Form7Model m;
                open(m, s);
                enter(m, a.motor);
                m.Text3 = "A";
                if (s.mode == QLatin1String("SEKOU")) {
                    m.Combo4 = QString::fromUtf8(a.size);
                    m.Text1 = QString::fromUtf8(a.length);
                    m.Text4 = QString::fromUtf8(a.current);
                }
                m.Command1_Click();
                ASSERT_EQ(f.messages(), QStringList());
                const QStringList rowOfA = gridRow(m.MSFlexGrid1, 1, 25);

                c.fail(m, a);
                m.Command1_Click();
                EXPECT_EQ(f.messages().join(u'\n').toStdString(), c.boxes.join(u'\n').toStdString());
                if (c.writesRow)
                    EXPECT_EQ(leftByPress(m, f.messages()), freshWindow(m, s));
                else
                    EXPECT_EQ(gridRow(m.MSFlexGrid1, 1, 25), rowOfA);

                edit.edit(m);
                c.putRight(m, a);
                f.fake().messages.clear();
                m.Command1_Click();
                EXPECT_EQ(leftByPress(m, f.messages()), freshWindow(m, s));
            }
}
