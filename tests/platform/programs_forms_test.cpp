// External programs looked up on the system's path only, and the window registry.
#include "platform/Form.h"
#include "platform/Forms.h"
#include "platform/Icons.h"
#include "platform/MessageBox.h"
#include "platform/Programs.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

using namespace platform;

namespace {

// Each test gets a temporary folder with an empty "bin" inside and may set PATH as it likes. PATH
// belongs to the whole process, so the old value is put back before the next test runs.
class ProgramsTest : public WorkFolderTest {
protected:
    void SetUp() override
    {
        WorkFolderTest::SetUp();
        savedPath = qgetenv("PATH");
        QDir(tmp.path()).mkdir("bin");
    }
    void TearDown() override
    {
        qputenv("PATH", savedPath);
        WorkFolderTest::TearDown();
    }
    // An executable script named `name` in `folder` that writes its first argument's file.
    void fakeProgram(const QString& folder, const QString& name)
    {
        const QString file = folder + "/" + name;
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The script's only trace is the file named by its first argument, which shows both that
        // it ran and how the argument reached it.
        f.write("#!/bin/sh\necho started > \"$1\"\n");
        f.close();
        // Without the execute bit a search for programs would pass the script over, and the tests
        // would prove nothing.
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QByteArray savedPath;
};

} // namespace

TEST_F(ProgramsTest, AProgramInTheCurrentFolderIsNeverTaken)
{
    fakeProgram(tmp.path(), "kmag");
    fakeProgram(path("bin"), "kolourpaint");
    // The search path names the current folder in every way it can, and a
    // folder relative to it.
    qputenv("PATH", QByteArray(".::bin:") + tmp.path().toUtf8() + ":" + tmp.path().toUtf8() + "/bin/..");
    // Split at its colons, the path has five entries: ".", an empty one, "bin", the folder in
    // full, and "bin/.." leading back to it. The first program lies in the current folder, the
    // second only in the relative "bin".
    EXPECT_TRUE(findProgram(ProgramKind::Magnifier).isEmpty());
    EXPECT_TRUE(findProgram(ProgramKind::Paint).isEmpty());

    MessageRecorder rec;
    EXPECT_FALSE(startProgram(ProgramKind::Magnifier));
    EXPECT_FALSE(startProgram(ProgramKind::Paint));
    ASSERT_EQ(rec.messages.size(), 2u);
    EXPECT_EQ(rec.messages[0].text, "Aucune loupe d'écran n'est installée sur ce système.");
    EXPECT_EQ(rec.messages[1].text, "Aucun programme de dessin n'est installé sur ce système.");
    EXPECT_EQ(rec.messages[0].title, "Programme absent");
    EXPECT_EQ(rec.messages[0].icon, MsgIcon::Exclamation);
}

TEST_F(ProgramsTest, AnInstalledProgramStartsWithoutAShellAndWithoutWaiting)
{
    fakeProgram(path("bin"), "xzoom");
    // PATH now holds this one folder, so a magnifier installed on the machine cannot be found
    // instead. The script still runs, since it names /bin/sh in full and echo is built into the
    // shell.
    qputenv("PATH", path("bin").toUtf8());
    EXPECT_EQ(findProgram(ProgramKind::Magnifier), path("bin/xzoom"));
    EXPECT_TRUE(programCandidates(ProgramKind::Magnifier).contains("xzoom"));

    MessageRecorder rec;
    // An argument with blanks and shell characters arrives as one argument.
    const QString target = path("out $(x) ; y.txt");
    ASSERT_TRUE(startProgram(ProgramKind::Magnifier, {target}));
    QElapsedTimer t;
    t.start();
    // The start does not wait for the program, so the test polls for its file, for ten seconds at
    // most.
    while (!QFile::exists(target) && t.elapsed() < 10000)
        QThread::msleep(20);
    EXPECT_EQ(readAll("out $(x) ; y.txt"), "started\n");
    EXPECT_TRUE(rec.messages.empty());
}

namespace {
// The counts are static because they must outlive the forms they count.
struct CountingForm : platform::Form {
    static inline int loads = 0;
    static inline int destroyed = 0;
    void Form_Load() override { ++loads; }
    ~CountingForm() override { ++destroyed; }
};
} // namespace

TEST(FormsTest, GetCreatesOnceUnloadDestroysAndTheNextGetIsFresh)
{
    CountingForm::loads = CountingForm::destroyed = 0;
    CountingForm* first = forms::get<CountingForm>();
    EXPECT_EQ(forms::get<CountingForm>(), first);
    EXPECT_EQ(CountingForm::loads, 1);
    EXPECT_TRUE(forms::loaded<CountingForm>());
    EXPECT_FALSE(first->windowIcon().isNull()); // our own aeroplane

    forms::unload<CountingForm>();
    EXPECT_FALSE(forms::loaded<CountingForm>());
    // Unloading destroys the form at once, with no turn of the event loop.
    EXPECT_EQ(CountingForm::destroyed, 1);

    CountingForm* second = forms::get<CountingForm>();
    EXPECT_EQ(CountingForm::loads, 2);
    // Closed with its close box, it is unloaded too.
    second->close();
    // A closed form is deleted later, and no event loop runs here, so the pending deletion is
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(forms::loaded<CountingForm>());
    EXPECT_EQ(CountingForm::destroyed, 2);
    forms::get<CountingForm>();
    EXPECT_EQ(CountingForm::loads, 3);
    forms::unloadAll();
    EXPECT_FALSE(forms::loaded<CountingForm>());
}

TEST(IconsTest, OurPicturesAre32By32AndNotEmpty)
{
    for (const QImage& img : {aeroplanePicture(), clockPicture()}) {
        EXPECT_EQ(img.size(), QSize(32, 32));
        int opaque = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                opaque += qAlpha(img.pixel(x, y)) > 200;
        // Of 1024 pixels, more than 100 must be nearly opaque, so a fully transparent picture
        // fails.
        EXPECT_GT(opaque, 100);
    }
}
