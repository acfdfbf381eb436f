// Presses of the calculators that show their results beside the rows they write, on the
// default databases: the motor's 計算 that recalculates its row and one that calculates
// another motor, the detector window's 検索, the unbalanced-load 計算, and the rack's factor
// and interval changes. Each runs far below a frame.

#include "detectormodel.h"
#include "form7model.h"
#include "rackmodel.h"
#include "refdata.h"
#include "unbalanced.h"

#include <benchmark/benchmark.h>

namespace {

// Times a press of a window (or a pair of presses), once a first one is seen to give what it should.
template<class Press, class Shown>
void timePress(benchmark::State &state, Press press, Shown shown)
{
    press();
    if (!shown()) {
        state.SkipWithError("set-up failed");
        return;
    }
    for (auto _ : state)
        press();
}

// A motor window opened on the default database, with an output entered.
void openMotorWindow(kb::feeder::Form7Model &m, const QString &output)
{
    kb::loadDatabase(kb::db::CableSize, m.DD);
    m.layOutGrid();
    m.setDefaults();
    m.Combo1 = output;
}

// 7.5 kW at 200 V, direct-on-line, calculated into row 1; each press recalculates it unchanged.
void motorRecalculation(benchmark::State &state)
{
    kb::feeder::Form7Model m;
    openMotorWindow(m, u"7.5"_qs);
    m.Command1_Click();
    // The count of calculations is held back, so that a long run never meets its 16-bit limit.
    timePress(
        state,
        [&] {
            m.KEISAN_KAISUU = 1;
            m.Command1_Click();
        },
        [&] { return m.MSFlexGrid1.textMatrix(1, 6) == u"7.5kW"_qs && m.Label12 == u"IV1.6"_qs; });
}

// 18.5 kW at 400 V, started star-delta and then direct on line into row 1: each press is the
// first calculation of another motor.
void motorFirstCalculation(benchmark::State &state)
{
    kb::feeder::Form7Model m;
    openMotorWindow(m, u"18.5"_qs);
    m.Combo2 = u"400V級"_qs;
    timePress(
        state,
        [&] {
            m.Combo3 = u"ｽﾀｰﾃﾞﾙﾀ"_qs;
            m.Command1_Click();
            m.Combo3 = u"直入れ"_qs;
            m.Command1_Click();
        },
        [&] { return m.KEISAN_KAISUU == 1 && m.MSFlexGrid1.textMatrix(1, 4) == u"100 AF"_qs; });
}

// An office of 10 m × 8 m on the standard site.
void detectorLookUp(benchmark::State &state)
{
    kb::fa::DetectorState s;
    kb::fa::DetectorModel m(kb::fa::ordinaryRoom(), s);
    m.Form_Load();
    m.Combo4 = u"標準"_qs;
    m.Combo5 = u"事務室"_qs;
    m.Text4 = u"10"_qs;
    m.Text5 = u"8"_qs;
    timePress(state, [&] { m.Command3_Click(); }, [&] { return m.Combo1 == u"差動スポット"_qs; });
}

// R 17 kVA + 13 kW, T 19 kVA, R-T 23 kVA: 22.5 %.
void unbalancedCalculation(benchmark::State &state)
{
    kb::Form16Model m;
    m.Form_Load();
    m.Text3 = u"17"_qs;
    m.Text4 = u"13"_qs;
    m.Text5 = u"19"_qs;
    m.Text7 = u"23"_qs;
    timePress(state, [&] { m.Command1_Click(); }, [&] { return m.Label2 == u"22.5"_qs; });
}

// Ten CV14-3C on the rack. Each iteration changes the factor to 0.85 (which spaces them S=3d
// and shows 0.95), then the interval.
void rackFactorAndInterval(benchmark::State &state)
{
    kb::RackModel m(kb::RackModel::Variant::Rack);
    m.Form_Load();
    m.Combo3 = u"CV14-3C"_qs;
    m.Combo5 = u"10"_qs;
    m.Command1_Click();
    m.Command2_Click();
    bool shortSpan = false;
    timePress(
        state,
        [&] {
            m.KEISAN_KAISUU = 1; // held back, as in the motor's run
            m.Combo4 = u"0.85"_qs;
            m.Command2_Click();
            shortSpan = !shortSpan;
            m.Combo1 = shortSpan ? u"1.5"_qs : u"2"_qs;
            m.Command2_Click();
        },
        [&] { return m.Combo2 == u"S=3d"_qs && m.Combo1 == u"1.5"_qs && !m.Label7.isEmpty(); });
}

} // namespace

BENCHMARK(motorRecalculation)->Unit(benchmark::kMicrosecond);
BENCHMARK(motorFirstCalculation)->Unit(benchmark::kMicrosecond);
BENCHMARK(detectorLookUp)->Unit(benchmark::kMicrosecond);
BENCHMARK(unbalancedCalculation)->Unit(benchmark::kMicrosecond);
BENCHMARK(rackFactorAndInterval)->Unit(benchmark::kMicrosecond);
