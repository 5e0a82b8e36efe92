#pragma once
// Message boxes: exclamation or critical icon (or none), OK or Yes/No with No
// as the default button. With no title of its own the program's title shows.
// Tests install a responder that records every message and answers it.
#include <QString>
#include <functional>
#include <vector>

class QMessageBox;

namespace platform {

enum class MsgIcon { None, Exclamation, Critical, Question };
enum class MsgButtons { Ok, YesNo };
enum MsgResult { vbOK = 1, vbYes = 6, vbNo = 7 };

struct MessageRecord {
    QString text;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    QString title; // as passed: empty when the box has no title of its own
};

// Shows the message and returns vbOK, vbYes or vbNo.
int msgBox(const QString& text, MsgIcon icon = MsgIcon::None, MsgButtons buttons = MsgButtons::Ok,
           const QString& title = QString());

// Gives a box its icon, title and text as msgBox shows them; a path or
// another long word in the text is shown whole, on one line.
void setUpMessageBox(QMessageBox& box, const QString& text, MsgIcon icon, const QString& title = QString());

// The title shown when a box has none of its own.
QString programTitle();

// A responder answers every message instead of a dialog (tests).
using MessageResponder = std::function<int(const MessageRecord&)>;
void setMessageResponder(MessageResponder responder);
void clearMessageResponder();

// Records every message and answers with `answer` (vbYes or vbNo for a
// question, vbOK otherwise). Installs itself; uninstalls when destroyed.
class MessageRecorder {
public:
    explicit MessageRecorder(int answerToQuestions = vbNo);
    ~MessageRecorder();
    std::vector<MessageRecord> messages;
    int answer;
    // Answers to give in order to the next questions; then `answer`.
    std::vector<int> queued;
};

} // namespace platform
