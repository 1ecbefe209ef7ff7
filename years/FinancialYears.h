// FinancialYears: the administrator's dialog of the financial years ("Financial Years"). It
// lists the years by abbreviation, adds a year numbered one above the highest (never past 255),
// and changes a year's first and last day. Save checks that the end lies after the start and
// writes the year with its opening-balance header at once, in one transaction; Cancel and the
// close box discard an unsaved new year or date change. While a new year or a changed date is
// pending, the list and Add are locked.
#pragma once

#include "years/FinancialYearStore.h"

#include <QDialog>
#include <array>
#include <vector>

class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kevra {
class Session;
namespace ui {
class AdministratorOnly;
}
} // namespace kevra

namespace kevra::years {

class FinancialYears : public QDialog {
    Q_OBJECT
public:
    explicit FinancialYears(Session &session, QWidget *parent = nullptr);

    QLabel *Heading;
    QListWidget *FYList;
    std::array<QDateEdit *, 2> FYDate{};
    QLineEdit *FYAbbreviation;
    QLineEdit *FID; // hidden: the year's number
    QPushButton *AddBttn, *SaveBttn, *CancelBttn;

    bool NewYear = false;
    const std::vector<FinancialYearRow> &years() const { return m_years; }

public slots:
    void Form_Load();
    void FYList_Click();
    void AddBttn_Click();
    void FYDate_Change(int index);
    void SaveBttn_Click();
    void CancelBttn_Click();

protected:
    void reject() override;

private:
    ui::AdministratorOnly *m_admin = nullptr;
    void reloadYears(int selectFyid);
    void showYear(int row);
    void setBrowsing(bool browsing);

    Session &m_session;
    std::vector<FinancialYearRow> m_years;
    bool m_showing = false; // the pickers are being filled from a row, not changed by the user
};

} // namespace kevra::years
