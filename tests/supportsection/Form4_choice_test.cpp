// The editor as the main window opens it on a support section it cannot draw
// yet: the user is told why and goes on tracing where he was.
#include "tracing/TracingFixture.h"

#include "supportsection/Form4.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>

namespace {

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A left click where the user sees the point on screen: it goes to the widget shown there.
QWidget* clickOnScreen(const QPoint& global)
{
    QWidget* w = QApplication::widgetAt(global);
    if (!w)
        return nullptr;
    const QPointF local = w->mapFromGlobal(QPointF(global));
    QMouseEvent press(QEvent::MouseButtonPress, local, QPointF(global), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, QPointF(global), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
    return w;
}

} // namespace

TEST_F(TracingTest, ASupportSectionChosenWhileTheSideContourIsHalfTracedLeavesNoEditorOnScreen)
{
    throughLower();
    f->Show();
    settle();
    // The side contour clicked at Z 0 and Z 1 only.
    f->Command2_Click(1);
    click2(5000, 1500);
    click2(5000, 1300);

    click1(2200, 1000); // on Z 2 in the profile view
    settle();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].title, QStringLiteral("Donnée manquante"));
    EXPECT_EQ(messages.messages[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(messages.messages[0].text,
              QStringLiteral("La section d'appui Z 2 ne peut pas être dessinée : le fichier lgncote.dat manque ou "
                             "ne contient pas tous les points du contour tracé. Terminez le tracé des contours dans "
                             "la fenêtre principale, puis choisissez de nouveau la section d'appui."));
    EXPECT_FALSE(forms::loaded<Form4>() && forms::get<Form4>()->isVisible());
    EXPECT_FALSE(forms::loaded<Form4>());

    // The next click in the top view, where the user sees it, reaches the side contour: its point at Z 2.
    const QPoint at = f->Picture2->mapToGlobal(f->Picture2->rect().center());
    EXPECT_EQ(clickOnScreen(at), f->Picture2);
    EXPECT_EQ(Module1.ncote, 3.f);
    std::vector<tracefiles::TracedPoint> points;
    EXPECT_TRUE(tracefiles::readTracedPoints(path("lgncote.dat"), 3, points));
    EXPECT_EQ(messages.messages.size(), 1u);
}
