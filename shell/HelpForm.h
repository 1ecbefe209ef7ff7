// HelpForm: the "Troubleshooting" window, showing the help topic chosen by the session's
// HelpID (its heading in bold and its text, read-only). A topic that does not exist shows
// an empty heading and text.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QTextBrowser>

namespace kevra {

class Session;

class HelpForm : public QDialog {
    Q_OBJECT
public:
    explicit HelpForm(Session &session, QWidget *parent = nullptr);

    QLabel *Heading;
    QTextBrowser *RichTextBox1;

private:
    void Form_Load();
    Session &m_session;
};

} // namespace kevra
