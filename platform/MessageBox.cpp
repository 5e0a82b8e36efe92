#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QtGlobal>

namespace platform {

namespace {
MessageResponder& responder()
{
    static MessageResponder r;
    return r;
}

// On the offscreen platform nobody can answer a dialog: never wait for one.
bool nobodyToAnswer() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

int defaultAnswer(MsgButtons buttons) { return buttons == MsgButtons::YesNo ? vbNo : vbOK; }

// The longest run of the text that holds no blank (a path, a file name):
// the box is made wide enough to show it on one line.
int widestUnbrokenRun(const QString& text, const QFontMetrics& fm)
{
    int widest = 0;
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        widest = qMax(widest, fm.horizontalAdvance(word));
    return widest;
}

// A modal box takes the mouse from the windows beneath it, and the release
// of a button held on one of them never reaches it: a scroll bar held down
// there (its arrow or its track) is let go now, or, when the message came
// from the bar's own change handler, it would go on stepping to its end
// under the box. A bar that is not held takes the release as nothing.
void releaseHeldScrollBars()
{
    for (QWidget* w : QApplication::allWidgets()) {
        auto* bar = qobject_cast<QScrollBar*>(w);
        if (!bar || !bar->isVisible())
            continue;
        const QPointF at(bar->width() / 2.0, bar->height() / 2.0);
        QMouseEvent release(QEvent::MouseButtonRelease, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &release);
    }
}
} // namespace

void setUpMessageBox(QMessageBox& box, const QString& text, MsgIcon icon, const QString& title)
{
    switch (icon) {
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    }
    box.setWindowTitle(title.isEmpty() ? programTitle() : title);
    // The program breaks its lines with CR, or LF followed by CR.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1String("\n\r"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setTextFormat(Qt::PlainText);
    box.setText(shown);
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        // The toolkit lays a message out on one line up to a soft width limit,
        // then wraps it at that width, breaking a word that is wider in its
        // middle. Only such a word gets a minimum width of its own: any other
        // minimum would also narrow the box of a short message.
        const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
        const int screenWidth = screen ? screen->availableGeometry().width() : 1024;
        const int softLimit = qMin(screenWidth / 2, 500);
        const int hardLimit = screenWidth <= 1024 ? screenWidth : qMin(screenWidth - 480, 1000);
        const int iconAndMargins = 120;
        const int widest = widestUnbrokenRun(shown, label->fontMetrics()) + 4;
        if (widest > softLimit - iconAndMargins)
            label->setMinimumWidth(qMin(widest, hardLimit - iconAndMargins));
    }
}

QString programTitle() { return QStringLiteral("Fuselage tressanes"); }

void setMessageResponder(MessageResponder r) { responder() = std::move(r); }
void clearMessageResponder() { responder() = nullptr; }

int msgBox(const QString& text, MsgIcon icon, MsgButtons buttons, const QString& title)
{
    const MessageRecord rec{text, icon, buttons, title};
    releaseHeldScrollBars();
    if (responder()) {
        // A copy: the responder may replace itself while it answers.
        MessageResponder r = responder();
        const int answer = r(rec);
        if (buttons == MsgButtons::YesNo)
            return answer == vbYes ? vbYes : vbNo;
        return vbOK;
    }
    if (nobodyToAnswer()) {
        qWarning("msgBox without a responder on the offscreen platform: %s", qPrintable(text));
        return defaultAnswer(buttons);
    }

    QMessageBox box;
    setUpMessageBox(box, text, icon, title);
    if (buttons == MsgButtons::YesNo) {
        QAbstractButton* yes = box.addButton(QMessageBox::Yes);
        QAbstractButton* no = box.addButton(QMessageBox::No);
        yes->setText(QStringLiteral("&Oui"));
        no->setText(QStringLiteral("&Non"));
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        box.exec();
        return box.clickedButton() == yes ? vbYes : vbNo;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    return vbOK;
}

MessageRecorder::MessageRecorder(int answerToQuestions) : answer(answerToQuestions)
{
    setMessageResponder([this](const MessageRecord& rec) {
        messages.push_back(rec);
        if (rec.buttons != MsgButtons::YesNo)
            return int(vbOK);
        if (!queued.empty()) {
            const int a = queued.front();
            queued.erase(queued.begin());
            return a;
        }
        return answer;
    });
}

MessageRecorder::~MessageRecorder() { clearMessageResponder(); }

} // namespace platform
