// Working files damaged between two clicks: refused at the click that reads
// them, naming the file, and nothing is made from them.
#include "TracingFixture.h"

#include "sections/Form2.h"
#include "supportsection/Form4.h"

#include <QCoreApplication>

namespace {

QByteArray replaced(QByteArray bytes, const QByteArray& from, const QByteArray& to)
{
    const qsizetype at = bytes.indexOf(from);
    EXPECT_GE(at, 0) << from.toStdString();
    return at < 0 ? bytes : bytes.replace(at, from.size(), to);
}

const QString kDamagedTitle = QStringLiteral("Fichier de travail endommagé");

QString damaged(const QString& name)
{
    return QStringLiteral("Le fichier de travail « %1 » est incomplet ou endommagé dans le dossier de travail : "
                          "rien n'a été modifié.")
        .arg(name);
}

} // namespace

TEST_F(TracingTest, ANaNInAContourIsRefusedAtTheValidationAndNoSectionIsCalculated)
{
    throughSide();
    writeAll("SUP.tmp", replaced(readAll("SUP.tmp"), " 1133.33333333333 ", "NaN "));
    messages.messages.clear();
    f->Command5_Click();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, damaged("SUP.tmp"));
    EXPECT_EQ(messages.messages[0].title, kDamagedTitle);
    for (const char* name : {"ZSUP.tmp", "ZINF.tmp", "ZCOTE.tmp"})
        EXPECT_FALSE(exists(name)) << name;

    // The calculation has nothing to go on: no station file.
    f->Command6_Click();
    forms::get<Form2>()->Command2_Click();
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_TRUE(messages.messages[1].text.startsWith("Le fichier de contour ZINF.tmp est absent ou incomplet"));
    EXPECT_TRUE(QDir(tmp.path()).entryList({"*.sct"}, QDir::Files).isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(TracingTest, ADamagedSupportListIsRefusedAtTheClickThatReadsIt)
{
    throughSide();
    const QByteArray good = readAll("appui.dat");
    ASSERT_EQ(good, QByteArray(" 0  0 \r\n 1  200 \r\n 2  600 \r\n 3  1000 \r\n"));
    const QByteArray damages[] = {
        replaced(good, " 200 ", "NaN "),                // not a number
        replaced(good, " 600 ", "-1E+308 "),            // no position along a fuselage
        replaced(good, " 600 ", " 1E+39 "),             // beyond a 4-byte length
        " 0  0 \r\n" + good,                            // a doubled line
        replaced(good, " 2  600 \r\n", ""),             // a lost one
        replaced(good, " 0  0 \r\n", " 0  5 \r\n"),     // a nose away from 0 mm
    };
    for (const QByteArray& bytes : damages) {
        SCOPED_TRACE(bytes.toStdString());
        writeAll("appui.dat", bytes);
        messages.messages.clear();
        f->Command5_Click();
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].text, damaged("appui.dat"));
        EXPECT_EQ(messages.messages[0].title, kDamagedTitle);
        EXPECT_FALSE(exists("ZSUP.tmp"));
    }

    // Validated, then damaged before a support section is chosen: the editor does not open.
    writeAll("appui.dat", good);
    messages.messages.clear();
    f->Command5_Click();
    ASSERT_TRUE(messages.messages.empty()) << messages.messages[0].text.toStdString();
    writeAll("appui.dat", damages[1]);
    click1(1400, 2000);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].title, kDamagedTitle);
    EXPECT_FALSE(forms::loaded<Form4>());
    writeAll("appui.dat", good);
    click1(1400, 2000);
    EXPECT_TRUE(forms::loaded<Form4>());
    EXPECT_EQ(Module1.numappui, 1.f);
}
