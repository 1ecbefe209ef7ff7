// FindVoucherDialog: the modal search list of a voucher entry screen. It lists the logged-in
// year's documents of the screen's type (cancelled ones marked in the status column), narrows
// the list by one criterion, sorts the loaded rows by serial or date from the headings, and
// opens the chosen document in its entry screen through EditingRecord, under the type's browse
// right. Each screen's dialog gives its caption, heading, columns and criteria.
#pragma once

#include "common/db/Recordset.h"
#include "payments/VoucherSearch.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kevra {
class Session;
}

namespace kevra::payments {

class VoucherFrame;

struct FoundColumn {
    QString caption;
    QString field;
    int widthTwips = 1000;
    Qt::Alignment alignment = Qt::AlignLeft;
    // TypedDate: a date the user typed as text (a cheque's, an order's), shown as typed and
    // given a date's room.
    enum class Format { Text, Date, Amount, Cancelled, TypedDate } format = Format::Text;
};

struct FindCriterion {
    QString caption;
    SearchCriterion criterion;
    // The dialog's own refusal of an unusable value, where it words it differently.
    QString refusalText = {};
    // A criterion on a column of its own (the sale documents' references); replaces `criterion`.
    std::optional<ColumnCriterion> column = {};
};

// A criterion on one column of Transactions (a name from the caller's fixed table) with its
// refusal text.
FindCriterion findOnColumn(const char *caption, ColumnCriterion::Match match, const char *column, const char *refusal);

// The entry screen a dialog opens the chosen document in, when it is not a VoucherFrame (the
// sale documents): its type, the right that guards opening, and its EditingRecord.
struct FindTarget {
    QPointer<QWidget> screen;
    int tranType = 0;
    int browseRight = 0;
    std::function<void()> editingRecord;
};

class FindVoucherDialog : public QDialog {
    Q_OBJECT
public:
    // `screen` is the entry screen that shows the chosen voucher.
    FindVoucherDialog(Session &session, VoucherFrame *screen, QString caption, QString heading,
                      std::vector<FoundColumn> columns, std::vector<FindCriterion> criteria, QWidget *parent = nullptr);
    FindVoucherDialog(Session &session, FindTarget target, QString caption, QString heading,
                      std::vector<FoundColumn> columns, std::vector<FindCriterion> criteria, QWidget *parent = nullptr);

    QLabel *Heading;
    QComboBox *ColList;
    QLineEdit *ValueBox;
    QDateEdit *TrDate;
    QPushButton *FindBttn;
    QPushButton *RefBttn;
    QTableWidget *TranGrid;
    QLineEdit *AddedBy, *AddedOn, *EditedBy, *EditedOn;
    QLineEdit *TranNo; // hidden: the current row's TranNo

    const db::Recordset &TranRst() const { return m_rows; }

public slots:
    void ChooseFindColumn();
    void ApplyFindCriterion();
    void ResetFindList();
    void SortFoundList(int column);
    void OpenFoundVoucher();

protected:
    // Load: the full list, the first criterion, the picker's date.
    void Form_Load();
    void keyPressEvent(QKeyEvent *event) override;

private:
    void loadList(const SearchRequest &request);
    void fillGrid();
    void showCurrentRow();
    SearchCriterion chosen() const;
    const FindCriterion *chosenEntry() const;

    Session &m_session;
    FindTarget m_target;
    std::vector<FoundColumn> m_columns;
    std::vector<FindCriterion> m_criteria;
    VoucherSearch m_search;
    db::Recordset m_rows;
};

} // namespace kevra::payments
