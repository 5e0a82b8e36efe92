#include "printing/Form12.h"

#include "common/Module1.h"
#include "platform/Icons.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

using platform::RGB;
using platform::setGeometryTw;

namespace {

QLabel* label(QWidget* parent, float l, float t, float w, float h)
{
    auto* lab = new QLabel(parent);
    lab->setWordWrap(true);
    lab->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setGeometryTw(lab, l, t, w, h);
    return lab;
}

QComboBox* dropDown(QWidget* parent, const QString& prompt, float l, float t, float w, float h)
{
    auto* box = new QComboBox(parent);
    box->setPlaceholderText(prompt);
    setGeometryTw(box, l, t, w, h);
    return box;
}

void fileNameLook(QLabel* l)
{
    l->setFont(platform::mapFont(QStringLiteral("Arial"), 10, false));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(255, 0, 0));
    l->setPalette(p);
}

} // namespace

Form12::Form12()
{
    setWindowTitle(QStringLiteral("Impression format A4 multifeuilles"));
    buildControls();
}

void Form12::buildControls()
{
    QWidget* c = client();
    c->setFont(platform::mapFont(QStringLiteral("MS Sans Serif"), 8.25, false));

    Etiquette1 = label(c, 120, 360, 2475, 810);
    Etiquette4 = label(c, 2775, 360, 540, 330);
    Etiquette2 = label(c, 3375, 360, 1155, 375);
    Etiquette5 = label(c, 2775, 780, 435, 330);
    Etiquette3 = label(c, 3375, 780, 1170, 375);
    Listeepaisseur = dropDown(c, QStringLiteral("Epaisseur du trait plein (1 pixel par défaut)"), 615, 1860, 3375, 315);
    copies = dropDown(c, QStringLiteral("Nombre de copies (1 par défaut)"), 615, 2340, 3375, 315);
    qualite = dropDown(c, QStringLiteral("Qualité d'impression (Normale par défaut)"), 615, 2820, 3375, 315);
    Commande2[0] = new QPushButton(QStringLiteral("Imprimer"), c);
    Commande2[1] = new QPushButton(QStringLiteral("Annuler"), c);
    setGeometryTw(Commande2[0], 975, 3435, 1095, 375);
    setGeometryTw(Commande2[1], 2295, 3435, 1095, 375);
    Commande2[0]->setDefault(true);
    Image1 = new QLabel(c);
    Image1->setPixmap(QPixmap::fromImage(platform::clockPicture()));
    setGeometryTw(Image1, 3855, 3435, 540, 540);
    Image1->hide();

    connect(Listeepaisseur, &QComboBox::activated, this, [this] { Listeepaisseur_Click(); });
    connect(copies, &QComboBox::activated, this, [this] { copies_Click(); });
    connect(qualite, &QComboBox::activated, this, [this] { qualite_Click(); });
    // Queued, and run by the application: the print unloads the window,
    // and with it the button.
    for (int i = 0; i < 2; ++i) {
        connect(
            Commande2[i], &QPushButton::clicked, qApp,
            [self = QPointer<Form12>(this), i] {
                if (self)
                    self->Commande2_Click(i);
            },
            Qt::QueuedConnection);
    }
}

void Form12::Form_Load()
{
    // Centred on the screen.
    resize(platform::twipsToPixelsX(4665), platform::twipsToPixelsY(4140));
    setFixedSize(size());
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect a = s->availableGeometry();
        move(a.x() + std::max(0, (a.width() - width()) / 2), a.y() + std::max(0, (a.height() - height()) / 2));
    }

    Module1.epaisseurtrait = 1;
    Module1.rgbtrait = RGB(0, 0, 0);
    chosenWidth_ = 1;
    if (Module1.choixserie == QLatin1String("unique")) {
        Etiquette1->setText(QStringLiteral("La section de fuselage à imprimer est :"));
        fileNameLook(Etiquette2);
        Etiquette2->setText(Module1.fichiersection);
        Etiquette3->hide();
        Etiquette4->hide();
        Etiquette5->hide();
    }
    if (Module1.choixserie == QLatin1String("serie")) {
        Etiquette1->setText(QStringLiteral("La série de sections de fuselage à imprimer est comprise :"));
        Etiquette4->setText(QStringLiteral("entre"));
        Etiquette5->setText(QStringLiteral("et"));
        fileNameLook(Etiquette2);
        fileNameLook(Etiquette3);
        Etiquette2->setText(Module1.debutserie);
        Etiquette3->setText(Module1.finserie);
    }

    Listeepaisseur->addItem(QStringLiteral("1 pixel (épaisseur par défaut)"));
    for (int i = 2; i <= 10; ++i)
        Listeepaisseur->addItem(QString::number(i) + QStringLiteral(" pixels"));
    Listeepaisseur->setCurrentIndex(-1);
    qualiteimpression = -3;
    qualite->addItems({QStringLiteral("Brouillon"), QStringLiteral("Normale"), QStringLiteral("Supérieure")});
    qualite->setCurrentIndex(-1);
    nbcopies = 1;
    copies->addItems({"1", "2", "3", "4", "5"});
    copies->setCurrentIndex(-1);
}

void Form12::Listeepaisseur_Click()
{
    const int i = Listeepaisseur->currentIndex();
    if (i < 0 || i > 9)
        return;
    chosenWidth_ = float(i + 1);
    Module1.epaisseurtrait = chosenWidth_;
}

void Form12::copies_Click()
{
    // A pick sets the number of copies, as in the section print window.
    const int i = copies->currentIndex();
    if (i >= 0 && i <= 4)
        nbcopies = std::int16_t(i + 1);
}

void Form12::qualite_Click()
{
    const int i = qualite->currentIndex();
    if (i == 0)
        qualiteimpression = -1;
    else if (i == 1)
        qualiteimpression = -3;
    else if (i == 2)
        qualiteimpression = -4;
}
