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

// A new window given the screen and the settings `m` has now, calculated once.
std::string freshWindow(const Form7Model &m, const Settings &s, bool withStatus = true)
{
    test::TestFolder f;
    Form7Model w;
    open(w, s);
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
