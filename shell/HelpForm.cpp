/*
 * Builds the help window and loads its single topic at the end of the constructor, once the
 * heading and text widgets that Form_Load writes to exist. The topic is read once, so a later
 * change of HelpID does not alter an open window.
 */
#include "shell/HelpForm.h"

#include "common/session/Session.h"
#include "common/ui/MsgBox.h"

#include <QVBoxLayout>

namespace kevra {

HelpForm::HelpForm(Session &session, QWidget *parent)
    : QDialog(parent), m_session(session)
{
    setWindowTitle(QStringLiteral("Troubleshooting"));
    Heading = new QLabel(this);
    Heading->setObjectName(QStringLiteral("Heading"));
    Heading->setWordWrap(true);
    QFont f = Heading->font();
    f.setBold(true);
    Heading->setFont(f);
    RichTextBox1 = new QTextBrowser(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    // Keeps a clicked link from making the browser load another page in place of the topic.
    RichTextBox1->setOpenLinks(false);
    auto *v = new QVBoxLayout(this);
    v->addWidget(Heading);
    v->addWidget(RichTextBox1, 1);
    resize(560, 380);
    Form_Load();
}

void HelpForm::Form_Load()
{
    // Catching the error here lets the constructor finish, so the window still opens after the
    // message.
    try {
        db::Recordset topic = m_session.Kevraconn.query(
            QStringLiteral("SELECT ID, Heading, Matter FROM helpindex WHERE ID = ?"), {m_session.HelpID});
        Heading->setText(topic.text(QStringLiteral("Heading")));
        // Topics are stored as plain text.
        RichTextBox1->setPlainText(topic.text(QStringLiteral("Matter")));
    } catch (const db::DbError &e) {
        ui::MsgInfo(e.message(), QStringLiteral("Troubleshooting"), this);
    }
}

} // namespace kevra
