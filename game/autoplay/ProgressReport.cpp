/*
 * Writes an autoplay run out as two CSV files and has gnuplot draw a chart from them. AddActions
 * logs each action and adds its price and reward to running sums, which AddMinute uses to separate
 * earned income from the change in balance and then clears. A minute's actions must therefore be
 * added before its AddMinute call. Finish comes last, because gnuplot reads the flushed files.
 */
#include "game/autoplay/ProgressReport.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "game/economy/WorldModel.h"
#include "game/ui/UITip.h"

namespace {

std::ofstream OpenCsv(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::trunc);
    if (!out) throw std::runtime_error("Report " + file.string() + ": cannot write the file");
    // Seventeen significant digits let a double read back unchanged; the default six would turn
    // 1234567 into 1.23457e+06.
    out.precision(17);
    return out;
}

// Single quotes around a path for the shell, with any single quote inside escaped.
std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The target as the player reads it: a plot's table key ("Mine2") becomes its shown name.
std::string Label(const AutoplayAction& a) {
    return a.kind == "plot_unlock" ? Localized(a.target) : a.target;
}

}  // namespace

ProgressReport::ProgressReport(std::filesystem::path dir) : dir_(std::move(dir)) {
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    if (ec) throw std::runtime_error("Report " + dir_.string() + ": " + ec.message());
    minutes_ = OpenCsv(dir_ / "minutes.csv");
    events_ = OpenCsv(dir_ / "events.csv");
    // These columns are fixed, so they are written at once; the header of minutes.csv depends on
    // the world's areas and waits for the first AddMinute.
    events_ << "game_seconds,kind,target,price,reward,label\n";
}

void ProgressReport::AddActions(double gameSeconds, const std::vector<AutoplayAction>& actions) {
    for (const AutoplayAction& a : actions) {
        events_ << gameSeconds << ',' << a.kind << ',' << a.target << ',' << a.price << ','
                << a.reward << ',' << Label(a) << '\n';
        if (a.kind == "order_claim") ++orders_;
        if (a.kind == "task_claim") ++tasks_;
        // Unlock prices appear in the events row but stay out of the sum that AddMinute adds back
        // to income.
        if (a.kind != "unlock" && a.kind != "plot_unlock") spentThisMinute_ += a.price;
        claimedThisMinute_ += a.reward;
    }
}

// Columns must keep the order in which AddMinute writes values. The area columns are laid down
// once, so world.Areas must keep its size and order for the whole run.
void ProgressReport::WriteHeader(const WorldModel& world) {
    minutes_ << "minute,coins,income_per_minute";
    for (const auto& area : world.Areas) {
        const std::string n = "area" + std::to_string(area->ID);
        minutes_ << ',' << n << "_salary_level," << n << "_time_level," << n << "_rank";
    }
    minutes_
        << ",plots_unlocked,workers1,worker1_level,workers2,worker2_level,boxes,orders,tasks\n";
    headerWritten_ = true;
}

void ProgressReport::AddMinute(double gameSeconds, const WorldModel& world) {
    if (!headerWritten_) WriteHeader(world);
    // With no earlier balance (lastCoins_ is -1) the income is 0. Later, a balance going from 100
    // to 130 with 50 spent and 20 claimed gives 130 - 100 + 50 - 20 = 60.
    const double coins = world.Coin();
    // What the floor earned this minute: the balance's rise plus what was spent, less claims.
    const double income =
        lastCoins_ < 0 ? 0 : coins - lastCoins_ + spentThisMinute_ - claimedThisMinute_;
    lastCoins_ = coins;
    spentThisMinute_ = claimedThisMinute_ = 0;
    // Rounding makes 59.98 seconds minute 1. A fall in the balance that the sums do not explain
    // would give a negative income, which is written as 0.
    minutes_ << std::lround(gameSeconds / 60.0) << ',' << coins << ',' << std::max(income, 0.0);
    for (const auto& area : world.Areas) {
        minutes_ << ',' << area->CurrentSalaryLV() << ',' << area->CurrentTimeLV() << ','
                 << area->Rank();
    }
    int plots = 0;
    for (const auto& plot : world.productionAreasModels) plots += plot->IsUnlock() ? 1 : 0;
    minutes_ << ',' << plots;
    for (const WorkerModel* group : {world.SpiralWorker.get(), world.RepairWorker.get()}) {
        if (group) {
            minutes_ << ',' << group->Num() << ',' << group->CurrentSalaryLV();
        } else {
            // A missing group still fills its two columns, so later values stay under their
            // headings.
            minutes_ << ",0,0";
        }
    }
    // Orders and tasks are totals since the start of the run, not per minute.
    minutes_ << ',' << world.AllWarehouseResourcesNum() << ',' << orders_ << ',' << tasks_ << '\n';
}

std::string ProgressReport::Finish(const std::filesystem::path& chartScript) {
    minutes_.flush();
    events_.flush();
    // A stream stays failed after a bad write, so this also catches errors from earlier rows.
    if (!minutes_ || !events_) return "Report " + dir_.string() + ": writing the CSVs failed";
    if (!std::filesystem::exists(chartScript)) {
        return "Report chart: no script at " + chartScript.string();
    }
    // The inner quotes make the path a gnuplot string, the outer ones carry it through the shell:
    // for out/run gnuplot receives dir='out/run'.
    const std::string command = "gnuplot -e " + ShellQuoted("dir=" + ShellQuoted(dir_.string())) +
                                " " + ShellQuoted(chartScript.string());
    // The report step draws its own chart; a missing gnuplot fails the run rather than leaving
    // a report without it.
    if (std::system(command.c_str()) != 0) {  // NOLINT(concurrency-mt-unsafe): main thread only
        return "Report chart: \"" + command +
               "\" failed (is gnuplot installed? scripts/setup-deps)";
    }
    if (!std::filesystem::exists(dir_ / "chart.png")) {
        return "Report chart: gnuplot wrote no " + (dir_ / "chart.png").string();
    }
    return {};
}
