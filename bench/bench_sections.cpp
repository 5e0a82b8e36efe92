// "Calculer les sections" for 30 support sections and 26 stations, in the
// maximised full-HD calculation window: the inputs read, every station
// interpolated, its file written, the files read back, all stations drawn
// and painted. Beside it, the floor of its file round trip, and the
// interpolation alone on inputs already read.
#include "bench/benchsupport.h"
#include "common/Module1.h"
#include "common/records.h"
#include "common/supportfiles.h"
#include "common/tracefiles.h"
#include "platform/Forms.h"
#include "platform/vectorstate.h"
#include "sections/Form2.h"
#include "sections/calc/interpolation.h"
#include "sections/calcinputs.h"
#include "common/sectionfile.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

tracefiles::Segment chord(int k, double x0, double z0, double x3, double z3)
{
    tracefiles::Segment s;
    s.k = float(k);
    // Handles off the thirds, so the walk follows a real curve.
    const double v[8] = {x0, z0, x0 + 0.3 * (x3 - x0), z0 + 0.45 * (z3 - z0), x0 + 0.7 * (x3 - x0),
                         z0 + 0.8 * (z3 - z0), x3, z3};
    for (int i = 0; i < 8; ++i)
        s.setItem4(i, float(v[i]));
    return s;
}

// A fuselage of 1200 mm with 30 support sections, as the tracing and the
// editor leave it in the working folder. `upper` and `lower` shape its top
// and bottom against its width, so two fuselages draw different pixels.
struct Project : benchsupport::WorkFolder {
    explicit Project(double upper = 1.1, double lower = 0.8)
    {
        const int supports = 30;
        const float length = 1200;
        std::vector<tracefiles::Segment> sup, inf, cote;
        auto half = [](double x) { return 8 + 60 * std::sin(M_PI * x / 1200); };
        for (int n = 0; n < supports; ++n) {
            const double x = length * n / (supports - 1), px = length * std::max(0, n - 1) / (supports - 1);
            sup.push_back(chord(n + 1, px, upper * half(px), x, upper * half(x)));
            inf.push_back(chord(n + 1, px, -lower * half(px), x, -lower * half(x)));
            cote.push_back(chord(n + 1, px, half(px), x, half(x)));

            supportfiles::SupportOutline outline{float(x), float(n), {}};
            for (int j = 0; j <= 360; ++j) {
                const double t = j * M_PI / 180;
                const double h = std::sin(t) >= 0 ? upper : lower;
                outline.lines.push_back({float(j), float(half(x) * std::cos(t)), float(h * half(x) * std::sin(t))});
            }
            supportfiles::writeOutline(records::workPath(dir.path(), records::outlineFileName("bench", float(n))),
                                       outline);
        }
        tracefiles::writeSegments(records::workPath(dir.path(), "ZSUP.tmp"), sup);
        tracefiles::writeSegments(records::workPath(dir.path(), "ZINF.tmp"), inf);
        tracefiles::writeSegments(records::workPath(dir.path(), "ZCOTE.tmp"), cote);

        Module1.nomgenerique = "bench";
        Module1.commentaire = "banc d'essai";
        Module1.nbsections = 26;
        Module1.pasmm = length / 25;
        Module1.dernierappui = float(supports - 1);
        Module1.calculfait = calculfait::Non;
    }
};

// "Calculer les sections" as the user clicks it in the maximised window:
// the handler, then the paint of what it changed. Every timed click is a
// first calculation: outside the timing, the working folder goes to the
// other of two fuselages and the area is cleared and painted, so the click
// draws and repaints its pixels anew (a line over pixels of its own colour
// repaints nothing, so the same click repeated would paint nothing).
void BM_CalculerLesSections(benchmark::State& state)
{
    Project other(0.7, 1.2);
    const QString otherFolder = Module1.repertoire;
    Project project;
    const QString folders[2] = {Module1.repertoire, otherFolder};
    Form2* f = forms::get<Form2>();
    f->Show();
    benchsupport::settle(f);
    int turn = 0;
    // The handler's share and the paint's, in milliseconds per click.
    using Clock = std::chrono::steady_clock;
    double handlerMs = 0, paintMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Module1.repertoire = folders[turn];
        turn ^= 1;
        f->Picture1->Cls();
        benchsupport::paintPending();
        state.ResumeTiming();
        const Clock::time_point t0 = Clock::now();
        f->Command2_Click();
        const Clock::time_point t1 = Clock::now();
        benchsupport::paintPending();
        handlerMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
        paintMs += std::chrono::duration<double, std::milli>(Clock::now() - t1).count();
    }
    const double clicks = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["handler_ms"] = handlerMs / clicks;
    state.counters["paint_ms"] = paintMs / clicks;
    if (Module1.calculfait != calculfait::Oui)
        state.SkipWithError("the calculation did not run");
    state.counters["width_px"] = f->Picture1->width();
    state.counters["height_px"] = f->Picture1->height();
    forms::unload<Form2>();
}

// The floor of the calculation's file round trip: the program's own file
// work done plainly. The input files read (the three contours and the 30
// support outlines, every number by std::from_chars); the 26 section files
// written in the program's number form (its digits by std::to_chars), one
// write per file, in place and cut to length as the calculation writes
// its working files; then read back as the calculation reads them, once
// for the drawing's extent, parsed, and once for the drawing, compared by
// bytes with the first reading and parsed again only where they differ.
// One read per file.
namespace filefloor {

// A number in the program's form: a blank or a minus, the shortest digits
// that read back as v, rounded to `precision` digits when there are more
// (for a double of normal size the rounding alone gives them), no leading
// zero, the exponent form below 1E-04 and from 10^precision on, one blank
// after.
template <class T> void appendNumber(std::string& out, T v, int precision)
{
    if (v == 0) {
        out += " 0 ";
        return;
    }
    char buf[64];
    std::to_chars_result r{buf, std::errc()};
    const T magnitude = std::fabs(v);
    int count = precision + 1;
    if constexpr (std::is_same_v<T, float>) {
        r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
        count = int(std::count_if(buf, std::find(buf, r.ptr, 'e'), [](char c) { return c != '.'; }));
    }
    if (count > precision)
        r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, precision - 1);
    char* const e = std::find(buf, r.ptr, 'e');
    std::string digits;
    std::copy_if(buf, e, std::back_inserter(digits), [](char c) { return c != '.'; });
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    int x = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), r.ptr, x);
    const int n = int(digits.size());
    out += v < 0 ? '-' : ' ';
    if (x < -4 || x >= precision) {
        out += digits[0];
        if (n > 1)
            out.append(".").append(digits, 1);
        char exponent[8];
        std::snprintf(exponent, sizeof exponent, "E%c%02d", x < 0 ? '-' : '+', std::abs(x));
        out += exponent;
    } else if (x >= 0) {
        out.append(digits, 0, size_t(std::min(n, x + 1)));
        if (n <= x)
            out.append(size_t(x + 1 - n), '0');
        else if (n > x + 1)
            out.append(".").append(digits, size_t(x + 1));
    } else {
        out.append(".").append(size_t(-x - 1), '0').append(digits);
    }
    out += ' ';
}

// A section file as the calculation writes it: header, spacing (a 4-byte
// number), then each point as two 8-byte numbers.
void fileBytes(const std::string& header, float spacing, const interpolation::StationPoints& p, std::string& buf)
{
    buf = header;
    buf += "\r\n";
    appendNumber(buf, spacing, 7);
    buf += "\r\n";
    for (size_t j = 0; j <= 360; ++j) {
        appendNumber(buf, p.x[j], 15);
        appendNumber(buf, p.y[j], 15);
        buf += "\r\n";
    }
}

bool writeFile(const std::string& path, const std::string& header, float spacing,
               const interpolation::StationPoints& p, std::string& buf)
{
    fileBytes(header, spacing, p, buf);
    // Over the old content, then cut to length: emptying the file first
    // would make the file system flush it at the close.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0644);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, buf.data(), buf.size()) == ssize_t(buf.size())
                    && ::ftruncate(fd, off_t(buf.size())) == 0;
    return ::close(fd) == 0 && ok;
}

// A file in one read into `buf`, sized to it; false when it cannot be read.
bool readWhole(const std::string& path, std::vector<char>& buf)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && st.st_size > 0;
    if (ok) {
        buf.resize(size_t(st.st_size)); // a buffer used again grows only
        ok = ::read(fd, buf.data(), buf.size()) == ssize_t(buf.size());
    }
    ::close(fd);
    return ok;
}

// Every number of a file, into `out`.
bool readNumbers(const std::string& path, std::vector<char>& buf, std::vector<double>& out)
{
    out.clear();
    if (!readWhole(path, buf))
        return false;
    const char* p = buf.data();
    const char* end = p + buf.size();
    for (;;) {
        while (p < end && (*p == ' ' || *p == '\r' || *p == '\n'))
            ++p;
        if (p >= end)
            return true;
        double v;
        const auto r = std::from_chars(p, end, v);
        if (r.ec != std::errc())
            return false;
        out.push_back(v);
        p = r.ptr;
    }
}

// The points of a section file's bytes.
bool parse(const std::vector<char>& bytes, std::array<double, 361>& x, std::array<double, 361>& y)
{
    const char* p = bytes.data();
    const char* end = p + bytes.size();
    while (p < end && *p != '\n')
        ++p; // the header
    auto next = [&](double& v) {
        while (p < end && (*p == ' ' || *p == '\r' || *p == '\n'))
            ++p;
        const auto r = std::from_chars(p, end, v);
        p = r.ptr;
        return r.ec == std::errc();
    };
    double spacing = 0;
    if (!next(spacing))
        return false;
    for (size_t j = 0; j <= 360; ++j)
        if (!next(x[j]) || !next(y[j]))
            return false;
    return true;
}

// A station read back: `kept` holds the bytes of the first reading.
bool readBack(const std::string& path, bool first, std::vector<char>& kept, std::vector<char>& buf,
              std::array<double, 361>& x, std::array<double, 361>& y)
{
    if (first)
        return readWhole(path, kept) && parse(kept, x, y);
    if (!readWhole(path, buf))
        return false;
    if (buf == kept)
        return true;
    kept.swap(buf);
    return parse(kept, x, y);
}

} // namespace filefloor

// The project's calculation inputs, as the calculation window reads them;
// false, with the benchmark marked as failed, when they are missing.
bool readCalculationInputs(benchmark::State& state, interpolation::Inputs& in)
{
    if (!calcinputs::read(Module1.repertoire, Module1.nomgenerique, Module1.dernierappui, in).isEmpty()) {
        state.SkipWithError("inputs missing");
        return false;
    }
    in.pasmm = Module1.pasmm;
    in.nbsections = int(Module1.nbsections);
    return true;
}

void BM_SectionFilesFloor(benchmark::State& state)
{
    Project project;
    interpolation::Inputs in;
    if (!readCalculationInputs(state, in))
        return;
    const std::vector<interpolation::StationPoints> stations = interpolation::computeSections(in);
    std::vector<std::string> paths, headers;
    std::string out;
    for (int k = 1; k <= int(stations.size()); ++k) {
        const QString name = records::sectionFileName(Module1.nomgenerique, k);
        const QString path = records::workPath(Module1.repertoire, name);
        const QString header = sectionfile::headerLine(Module1.commentaire, name);
        paths.push_back(path.toStdString());
        headers.push_back(records::toWindows1252(header).toStdString());
        // The same bytes as the calculation's, or the floor is not its work.
        const interpolation::StationPoints& p = stations[size_t(k - 1)];
        sectionfile::write(path, header, Module1.pasmm, p.x, p.y, sectionfile::Replace::InPlace);
        filefloor::fileBytes(headers.back(), Module1.pasmm, p, out);
        QFile written(path);
        if (!written.open(QIODevice::ReadOnly) || written.readAll() != QByteArray::fromStdString(out)) {
            state.SkipWithError("the floor writes other bytes than the calculation");
            return;
        }
    }
    std::vector<std::string> inputs;
    for (const char* contour : {"ZINF.tmp", "ZSUP.tmp", "ZCOTE.tmp"})
        inputs.push_back(records::workPath(Module1.repertoire, contour).toStdString());
    for (int m = 0; m <= int(Module1.dernierappui); ++m)
        inputs.push_back(
            records::workPath(Module1.repertoire, records::outlineFileName(Module1.nomgenerique, float(m))).toStdString());
    std::vector<char> buf;
    std::vector<std::vector<char>> kept(stations.size());
    std::vector<double> numbers;
    std::array<double, 361> x{}, y{};
    // Each part's share, in milliseconds per iteration.
    using Clock = std::chrono::steady_clock;
    double inputsMs = 0, writeMs = 0, readMs = 0;
    auto since = [](Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); };
    for (auto _ : state) {
        bool ok = true;
        Clock::time_point t = Clock::now();
        for (const std::string& input : inputs) {
            ok = filefloor::readNumbers(input, buf, numbers) && !numbers.empty() && ok;
            benchmark::DoNotOptimize(numbers.data());
        }
        inputsMs += since(t);
        t = Clock::now();
        for (size_t k = 0; k < stations.size(); ++k)
            ok = filefloor::writeFile(paths[k], headers[k], Module1.pasmm, stations[k], out) && ok;
        writeMs += since(t);
        t = Clock::now();
        for (int pass = 0; pass < 2; ++pass)
            for (size_t k = 0; k < stations.size(); ++k) {
                ok = filefloor::readBack(paths[k], pass == 0, kept[k], buf, x, y) && ok;
                benchmark::DoNotOptimize(x);
            }
        readMs += since(t);
        if (!ok) {
            state.SkipWithError("a section file could not be written or read back");
            break;
        }
    }
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["inputs_ms"] = inputsMs / n;
    state.counters["write_ms"] = writeMs / n;
    state.counters["readback_ms"] = readMs / n;
}

void BM_Interpolation(benchmark::State& state)
{
    Project project;
    interpolation::Inputs in;
    if (!readCalculationInputs(state, in))
        return;
    for (auto _ : state) {
        // As the calculation's handler runs it: after the registers a benchmark
        // run before this one may have left in use are cleared (left as they
        // are, it runs some 1.5 times as long after a drag's benchmark).
        platform::vectorstate::clearUpper();
        benchmark::DoNotOptimize(interpolation::computeSections(in));
    }
}

} // namespace

// Side by side in one run: the handler should stay within 2 times the floor.
BENCHMARK(BM_CalculerLesSections)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SectionFilesFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Interpolation)->Unit(benchmark::kMillisecond);
