/*
 * The constructor installs a handler that logs requests and picks replies, the accessors read that
 * log, and the destructor reinstates the previous handler.
 */
#include "support/ScriptedMsgBox.h"

namespace kevra::test {

ScriptedMsgBox::ScriptedMsgBox()
{
    m_previous = ui::setMsgBoxHandler([this](const ui::MsgRequest &r) {
        m_shown << r;
        // Notices return before the queue is read, so they use up no scripted answer.
        if (r.buttons == ui::MsgButtons::Ok)
            return ui::MsgResult::Ok;
        if (!m_answers.isEmpty())
            return m_answers.takeFirst();
        // With no answers left, an OkCancel box gets Ok instead of Yes.
        return r.buttons == ui::MsgButtons::OkCancel ? ui::MsgResult::Ok : ui::MsgResult::Yes;
    });
}

ScriptedMsgBox::~ScriptedMsgBox()
{
    // Nested instances must end in reverse order, or a dead one's handler is reinstated.
    ui::setMsgBoxHandler(m_previous);
}

void ScriptedMsgBox::answer(std::initializer_list<ui::MsgResult> answers)
{
    for (auto a : answers)
        m_answers << a;
}

QStringList ScriptedMsgBox::texts() const
{
    QStringList out;
    for (const auto &r : m_shown)
        out << r.text;
    return out;
}

QStringList ScriptedMsgBox::titles() const
{
    QStringList out;
    for (const auto &r : m_shown)
        out << r.title;
    return out;
}

QString ScriptedMsgBox::lastText() const
{
    return m_shown.isEmpty() ? QString() : m_shown.last().text;
}

QString ScriptedMsgBox::lastTitle() const
{
    return m_shown.isEmpty() ? QString() : m_shown.last().title;
}

} // namespace kevra::test
