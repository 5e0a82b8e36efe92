// The support-section editor as the main window opens it: a choice made
// while it is open, and a support section that cannot be drawn.
#include "TracingFixture.h"

#include "common/records.h"
#include "supportsection/Form4.h"

#include <QCoreApplication>

namespace {

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every control of the editor: where it is and whether it shows.
struct ControlPlace {
    const char* name;
    std::string place; // "left,top widthxheight", and " hidden" for a hidden control
};

std::vector<ControlPlace> controlPlaces(Form4* e)
{
    const std::pair<const char*, QWidget*> controls[] = {
        {"Picture1", e->Picture1}, {"Picture3", e->Picture3}, {"Option1(0)", e->Option1[0]},
        {"Option1(1)", e->Option1[1]}, {"Command1", e->Command1}, {"Command2", e->Command2},
        {"Command3", e->Command3}, {"Label1", e->Label1}, {"Label2", e->Label2},
        {"Label3", e->Label3}, {"Label4", e->Label4}, {"window", e},
    };
    std::vector<ControlPlace> places;
    for (const auto& [name, w] : controls) {
        const QRect g = w == e ? e->frameGeometry() : w->geometry();
        places.push_back({name, QStringLiteral("%1,%2 %3x%4%5")
                                    .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
                                    .arg(w->isVisibleTo(e) || w == e ? "" : " hidden")
                                    .toStdString()});
    }
    return places;
}

void expectSamePlaces(const std::vector<ControlPlace>& got, const std::vector<ControlPlace>& fresh)
{
    ASSERT_EQ(got.size(), fresh.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].place, fresh[i].place) << got[i].name;
    }
}

} // namespace

TEST_F(TracingTest, AChoiceWhileTheEditorIsOpenLaysItOutAsAFreshOpening)
{
    throughSide();
    f->Command5_Click();

    // Z 1 (250 mm high, 100 mm half-width) is opened and the pointer moved
    // over its drawing area, which moves the height read-out beside it.
    click1(1400, 1000);
    settle();
    ASSERT_TRUE(forms::loaded<Form4>());
    Form4* e = forms::get<Form4>();
    ASSERT_TRUE(e->geometryReady());
    e->Picture1_MouseMove(0, 0, 1000, 1000);
    settle();

    // Z 2 (250 mm high, 150 mm half-width: a wider area) chosen while it is open.
    click1(2200, 1000);
    settle();
    ASSERT_TRUE(forms::loaded<Form4>());
    ASSERT_EQ(forms::get<Form4>(), e);
    ASSERT_EQ(e->Label3->text(), QStringLiteral("Section d'appui : avion_Z 2"));
    const std::vector<ControlPlace> reopened = controlPlaces(e);
    const float reopenedScale = Module1.echellesection;
    const float reopenedMarge = Module1.marge;

    // The same support section opened afresh.
    e->Command1_Click();
    settle();
    ASSERT_FALSE(forms::loaded<Form4>());
    click1(2200, 1000);
    settle();
    Form4* fresh = forms::get<Form4>();
    ASSERT_TRUE(fresh->geometryReady());
    expectSamePlaces(reopened, controlPlaces(fresh));
    EXPECT_EQ(reopenedScale, Module1.echellesection);
    EXPECT_EQ(reopenedMarge, Module1.marge);
    // The buttons stand right of the drawing area, not over it.
    EXPECT_GT(fresh->Command1->x(), fresh->Picture1->geometry().right());
    for (const auto& m : messages.messages)
        ADD_FAILURE() << m.title.toStdString() << ": " << m.text.toStdString();
}

TEST_F(TracingTest, ASupportSectionWithNoHeightSaysWhyAndLeavesNoEditorOpen)
{
    // The nose, Z 0, has its upper and lower points on the axis: a pointed nose.
    throughSide();
    f->Command5_Click();
    const QString text = QStringLiteral(
        "La section d'appui Z 0 n'a pas de hauteur : les contours supérieur et inférieur y ont tous deux été "
        "cliqués sur l'axe du fuselage (comme pour un nez pointu). Son contour ne peut donc pas être dessiné. "
        "Pour la dessiner, recommencez le tracé des contours (« Effacer tout » dans la fenêtre principale) en "
        "cliquant les points des contours supérieur et inférieur de cette section d'appui hors de l'axe, l'un "
        "au-dessus et l'autre au-dessous, puis validez de nouveau les contours.");

    click1(1000 + 10, 1000); // 5 mm from Z 0
    settle();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].title, QStringLiteral("Section d'appui sans hauteur"));
    EXPECT_EQ(messages.messages[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(messages.messages[0].text, text);
    EXPECT_FALSE(forms::loaded<Form4>());

    // Chosen while the editor is open on Z 1: the editor does not stay on Z 1's geometry.
    click1(1400, 1000);
    settle();
    ASSERT_TRUE(forms::loaded<Form4>());
    Form4* e = forms::get<Form4>();
    ASSERT_TRUE(e->isVisible());
    click1(1000, 1000);
    settle();
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[1].text, text);
    EXPECT_FALSE(forms::loaded<Form4>());
    // Z 1 still opens afterwards.
    click1(1400, 1000);
    settle();
    ASSERT_TRUE(forms::loaded<Form4>());
    EXPECT_TRUE(forms::get<Form4>()->geometryReady());
    EXPECT_EQ(messages.messages.size(), 2u);
}
