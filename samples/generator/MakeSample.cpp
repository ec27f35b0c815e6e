// Writes the sample application Line1 (a machining line with a few weeks of measurements) into a
// folder, through the data-file engine, so that every file is the engine's own.
//   jx_make_sample <folder>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <random>
#include <string>

#include "engine/Field.h"
#include "engine/JXaccess.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/ui/ProgramStart.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"

namespace {

using jxaccess::FieldPtr;
using jxaccess::JXaccess;

const ui::ProgramCommandLine kCommandLine{"jx_make_sample", "<folder>", {}};
constexpr int kUsageStatus = 2;

constexpr int kDays = 42;
constexpr int kSamplesPerDay = 7;

void FixedLimits(const FieldPtr& f, double lsl, double target, double usl) {
    f->setUSLflag("F");
    f->setUSL(usl);
    f->setTGTflag("F");
    f->setTGT(target);
    f->setLSLflag("F");
    f->setLSL(lsl);
}

void DefineTemplate(JXaccess& a) {
    a.setTitle("Line 1 - Shaft machining");
    a.setLogFile("Line1.log");
    auto fields = a.Fields();
    fields->Add("Date", "T", 8);
    fields->Add("Time", "T", 8);
    fields->Add("Operator", "T", 8);
    FieldPtr diameter = fields->Add("Diameter", "N", 7, 3);
    diameter->setUnits("mm");
    FixedLimits(diameter, 24.95, 25.0, 25.05);
    // The gauge leaves its last reading in a value file beside the application.
    diameter->setInputFile("gauge.txt");
    FieldPtr length = fields->Add("Length", "N", 7, 2);
    length->setUnits("mm");
    FixedLimits(length, 119.5, 120.0, 120.5);
    FieldPtr hardness = fields->Add("Hardness", "N", 5, 1);
    hardness->setUnits("HRC");
    FixedLimits(hardness, 52.0, 55.0, 58.0);
    FieldPtr ratio = fields->Add("Ratio", "C", 8, 3);
    ratio->setCalculation("V5/V4");
}

// The one argument names the folder; anything else, an option above all, is refused before a file
// is written, every option but the two answered alone (--help, --version) named as unknown, with a
// value or without, wherever it stands.
bool RefusedCommandLine(const ui::Arguments& arguments) {
    bool refused = arguments.size() != 1;
    for (const std::string& argument : arguments) {
        if (!argument.starts_with("-")) continue;
        refused = true;
        if (argument != ui::kHelpOption && argument != ui::kVersionOption)
            std::cerr << kCommandLine.name << ": unknown option " << argument << "\n";
    }
    if (refused) std::cerr << ui::UsageLine(kCommandLine) << "\n";
    return refused;
}

int MakeSample(const ui::Arguments& arguments) {
    if (RefusedCommandLine(arguments)) return kUsageStatus;
    const std::string folder = files::WithTrailingSeparator(arguments[0]);
    files::createFolder(folder);
    for (const char* ext : {".jxt", ".jxd", ".jxi", ".jxa", ".jxn", ".yvm", ".log"}) {
        if (files::exists(folder + "Line1" + ext)) files::deleteFile(folder + "Line1" + ext);
    }

    JXaccess a;
    DefineTemplate(a);
    a.setOpenMode(jxaccess::FileCreate);
    a.OpenFile(vb::Variant(folder + "Line1.jxt"));

    // Fixed seed and our own normal draws, so the sample is the same on every machine.
    std::mt19937 random(20261219);
    auto uniform = [&] { return (static_cast<double>(random()) + 0.5) / 4294967296.0; };
    auto normal = [&](double mean, double sd) {
        return mean + sd * std::sqrt(-2 * std::log(uniform())) * std::cos(2 * M_PI * uniform());
    };
    const char* operators[] = {"ANNA", "BEN", "CARLOS", "DANA"};
    const double firstDay = vb::DateSerial(2026, 10, 5);
    for (int day = 0; day < kDays; ++day) {
        // The diameter drifts slowly upward over the weeks and is reset after tool changes.
        double drift = 0.0006 * (day % 14);
        for (int s = 0; s < kSamplesPerDay; ++s) {
            double when = firstDay + day + (6.0 + 2.0 * s) / 24.0;
            a.InitRecord();
            a.setValue(1, vb::Variant(vb::Format(vb::Variant::FromDate(when), "yyyy-mm-dd")));
            a.setValue(2, vb::Variant(vb::Format(vb::Variant::FromDate(when), "hh:mm:ss")));
            a.setValue(3, vb::Variant(operators[(day * kSamplesPerDay + s) / 4 % 4]));
            a.setValue(4, vb::Variant(std::round(normal(24.995 + drift, 0.008) * 1000) / 1000));
            a.setValue(5, vb::Variant(std::round(normal(120.02, 0.12) * 100) / 100));
            a.setValue(6, vb::Variant(std::round(normal(55.3, 0.9) * 10) / 10));
            a.PutRecord(vb::Variant(0));
            int32_t n = a.RecordNo();
            a.ReCalcRecord(n);
            a.PutRecord(vb::Variant(n));
        }
    }
    std::printf("%s: %d records\n", (folder + "Line1").c_str(), a.RecordCount());
    a.CloseFile();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return ui::StartConsoleProgram(kCommandLine, argc, argv, MakeSample);
}
