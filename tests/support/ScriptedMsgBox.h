// ScriptedMsgBox: replaces every message box while it lives. It records each box shown and
// answers questions from a queue of scripted answers (Yes when the queue is empty).
#pragma once

#include "common/ui/MsgBox.h"

#include <QList>
#include <QStringList>

namespace kevra::test {

class ScriptedMsgBox {
public:
    ScriptedMsgBox();
    ~ScriptedMsgBox();

    // Answers for the next questions, in order.
    void answer(std::initializer_list<ui::MsgResult> answers);
    void answer(ui::MsgResult a) { m_answers << a; }

    const QList<ui::MsgRequest> &shown() const { return m_shown; }
    QStringList texts() const;
    QStringList titles() const;
    // The last box's text, or empty when none was shown.
    QString lastText() const;
    QString lastTitle() const;
    int count() const { return int(m_shown.size()); }
    void clear() { m_shown.clear(); }

private:
    QList<ui::MsgRequest> m_shown;
    QList<ui::MsgResult> m_answers;
    ui::MsgBoxHandler m_previous;
};

} // namespace kevra::test
