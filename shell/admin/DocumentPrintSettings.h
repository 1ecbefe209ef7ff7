// DocumentPrintSettings: the dialog that chooses the printed layout of a sale invoice or a
// quotation: with or without the quantity column, and with the company's header or on the
// company's own letterhead with a top margin. InvoiceSettings and QuoteSettings are its two
// instances; each touches only its own columns and session variables.
#pragma once

#include "common/session/Session.h"
#include "shell/admin/PrintSettings.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kevra {

class DocumentPrintSettings : public QDialog {
    Q_OBJECT
public:
    // InvType[1] "Print Quantity Column", InvType[2] "Do Not Print Quantity Column".
    std::array<QRadioButton *, 3> InvType{};
    QCheckBox *HeadCheck;
    QLabel *MarginLbl;
    QLineEdit *TM;
    QPushButton *SaveBttn;
    QPushButton *CancelBttn;

    // The stored format code the dialog holds (the hidden SIT box).
    int storedCode() const { return m_sit; }

public slots:
    void Form_Load();
    void HeadCheck_Click();
    void SaveBttn_Click();
    void CancelBttn_Click();

protected:
    DocumentPrintSettings(Session &session, PrintedDocument document, const QString &caption,
                          const QString &headingText, QWidget *parent);

private:
    int chosenOption() const;

    PrintSettings m_settings;
    int m_sit = 0;
};

class InvoiceSettings : public DocumentPrintSettings {
    Q_OBJECT
public:
    explicit InvoiceSettings(Session &session, QWidget *parent = nullptr);
};

class QuoteSettings : public DocumentPrintSettings {
    Q_OBJECT
public:
    explicit QuoteSettings(Session &session, QWidget *parent = nullptr);
};

} // namespace kevra
