#pragma once
// The support-section editor opened on support section Z 1 of a project
// "modele" whose traced points give hsup = 60, hinf = -40 and a half-width of
// 35 mm (axes at y = 0, one view unit a millimetre).
#include "support/TestEnv.h"

#include "common/Module1.h"
#include "common/records.h"
#include "common/supportfiles.h"
#include "common/tracefiles.h"
#include "platform/FileDialog.h"
#include "platform/Forms.h"
#include "platform/MessageBox.h"
#include "supportsection/Form4.h"

#include <QCoreApplication>

class Form4Test : public WorkFolderTest {
protected:
    void SetUp() override
    {
        WorkFolderTest::SetUp();
        platform::setFileDialogResponder([this](const platform::FileDialogRequest&) { return nextFile; });
        Module1.nomgenerique = QStringLiteral("modele");
        Module1.nbsup = 3;
        Module1.dernierappui = 2;
        Module1.numappui = 1;
        Module1.absappui = 100;
        Module1.echelle = 1;
        writeHeights(60, -40, 35);
    }
    void TearDown() override
    {
        forms::unloadAll();
        flushDeletes();
        platform::clearFileDialogResponder();
        WorkFolderTest::TearDown();
    }

    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The three clicked-point files, the given heights and half-width at every support section.
    void writeHeights(float hsup, float hinf, float demilargeur, int records = 3)
    {
        for (const char* f : {"lgnsup.dat", "lgninf.dat", "lgncote.dat"})
            records::deleteFile(path(QString::fromLatin1(f)));
        for (int k = 1; k <= records; ++k) {
            tracefiles::appendTracedPoint(path("lgnsup.dat"), {float(k), 100.0 * (k - 1), -hsup});
            tracefiles::appendTracedPoint(path("lgninf.dat"), {float(k), 100.0 * (k - 1), -hinf});
            tracefiles::appendTracedPoint(path("lgncote.dat"), {float(k), 100.0 * (k - 1), -demilargeur});
        }
    }

    // Loads the editor in a normal window of the given size in pixels and lays it out.
    Form4* open(int widthPx = 1000, int heightPx = 768)
    {
        Form4* f = forms::get<Form4>();
        f->setWindowState(Qt::WindowNoState);
        f->resize(widthPx, heightPx);
        f->Form_Resize();
        return f;
    }

    // Opens the editor at 92.1 twips per mm, a scale at which a click on a
    // multiple of 92.1 twips is a whole millimetre: (921, 2763) is (10, 30) mm.
    Form4* openAt92_1TwipsPerMm()
    {
        Form4* f = open();
        Module1.echellesection = 92.1f;
        return f;
    }

    QList<QByteArray> drawingLines(const QString& name = QStringLiteral("Z 1.dat")) const
    {
        QList<QByteArray> lines = readAll(name).split('\n');
        if (!lines.isEmpty() && lines.back().isEmpty())
            lines.pop_back();
        return lines;
    }

    // Draws and closes a Bézier outline of as many records as `shape`, then
    // puts the shape's records in the drawing file: the outline as a user
    // would have dragged it.
    void closeOutlineAs(Form4* f, const std::vector<supportfiles::DrawingRecord>& shape)
    {
        f->Picture1_MouseDown(1, 0, 0, 0);
        for (std::size_t i = 1; i + 1 < shape.size(); ++i)
            f->Picture1_MouseDown(1, 0, shape[i].px(3), shape[i].py(3));
        f->Picture1_KeyPress('z');
        ASSERT_EQ(Module1.nbpoints, float(shape.size()));
        supportfiles::Drawing d;
        d.absappui = Module1.absappui;
        d.records = shape;
        ASSERT_TRUE(supportfiles::writeDrawing(path(records::drawingFileName(Module1.numappui)), d));
    }

    platform::MessageRecorder messages;
    QString nextFile;
};
