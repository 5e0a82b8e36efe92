#pragma once
// Section files and a printer that writes to a PDF, for the print windows.
#include "common/Module1.h"
#include "common/records.h"
#include "common/sectionfile.h"
#include "platform/Forms.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "support/TestEnv.h"

#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <cmath>

class PrintFixture : public WorkFolderTest {
protected:
    void SetUp() override
    {
        WorkFolderTest::SetUp();
        platform::printer().setOutputPdf(pdf());
        platform::printer().ScaleLeft = 0;
        platform::printer().ScaleTop = 0;
        Module1.nomgenerique = "avion";
        Module1.unitetravail = "/";
        Module1.chemintravail = tmp.path();
    }
    void TearDown() override
    {
        forms::unloadAll();
        platform::printer().clearOutputPdf();
        WorkFolderTest::TearDown();
    }

    QString pdf() const { return path("out.pdf"); }
    bool printed() const { return QFile::exists(pdf()); }

    // A section of half-width a, top t and bottom -b (mm): an outline made of
    // two half ellipses, point 0 on the right at y = 0.
    void writeSection(const QString& name, float a, float t, float b, const QString& comment = "Maquette")
    {
        sectionfile::Section s;
        s.header = sectionfile::headerLine(comment, name);
        s.spacing = 100;
        for (int i = 0; i <= 360; ++i) {
            const double r = i * M_PI / 180;
            const double sn = (i == 180 || i == 360) ? 0 : std::sin(r);
            s.x.push_back(float(a * std::cos(r)));
            s.y.push_back(float((sn > 0 ? t : b) * sn));
        }
        ASSERT_TRUE(sectionfile::write(path(name), s));
    }
    void single(const QString& name)
    {
        Module1.choixserie = choixserie::Unique;
        Module1.fichiersection = name;
    }
    void series(int stations)
    {
        Module1.choixserie = choixserie::Serie;
        Module1.nbsections = float(stations);
        Module1.debutserie = records::sectionFileName("avion", 1);
        Module1.finserie = records::sectionFileName("avion", stations);
    }

    static void pick(QComboBox* box, int index) { box->setCurrentIndex(index); }

    // The pages of the last document, as the printer logged them.
    const std::vector<std::vector<platform::DrawOp>>& pages() const { return platform::printer().pages(); }

    // "Page size: 595.276 x 841.89 pts (A4)" -> {595.276, 841.89}; {0, 0} without a PDF.
    QPair<double, double> pdfPageSize() const
    {
        QProcess p;
        p.start("pdfinfo", {pdf()});
        p.waitForFinished(30000);
        const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
        for (const QString& line : out.split('\n')) {
            if (!line.startsWith("Page size:"))
                continue;
            const QStringList parts = line.mid(10).simplified().split(' ');
            if (parts.size() >= 3)
                return {parts[0].toDouble(), parts[2].toDouble()};
        }
        return {0, 0};
    }
    int pdfPages() const
    {
        QProcess p;
        p.start("pdfinfo", {pdf()});
        p.waitForFinished(30000);
        for (const QString& line : QString::fromLocal8Bit(p.readAllStandardOutput()).split('\n'))
            if (line.startsWith("Pages:"))
                return line.mid(6).trimmed().toInt();
        return 0;
    }

    platform::MessageRecorder messages;

    // After a refused print: the window closed, nothing printed, the width
    // back to 1, and one message with that title (and text, when given).
    template <class Window>
    void expectClosedAfterRefusal(const char* title, const char* text)
    {
        EXPECT_FALSE(forms::loaded<Window>());
        EXPECT_FALSE(printed());
        EXPECT_EQ(Module1.epaisseurtrait, 1);
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].title, QString::fromUtf8(title));
        if (text) {
            EXPECT_EQ(messages.messages[0].text, QString::fromUtf8(text));
        }
    }
};

// Operations of one kind on a page.
inline std::vector<platform::DrawOp> opsOf(const std::vector<platform::DrawOp>& page, platform::DrawOp::Kind kind)
{
    std::vector<platform::DrawOp> out;
    for (const auto& op : page)
        if (op.kind == kind)
            out.push_back(op);
    return out;
}
