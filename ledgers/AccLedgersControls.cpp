/*
 * Builds widgets that the ledger screens and dialogs have in common. Layout and signal connections
 * are left to the caller, except that AddPeriodRow also places what it makes on the grid. Each
 * widget is created with the caller's parent, and Qt deletes it together with that parent.
 */
#include "ledgers/AccLedgersControls.h"

#include "common/session/Session.h"
#include "common/session/YearDates.h"
#include "common/ui/LockedBox.h"
#include "common/ui/Platform.h"
#include "common/ui/DateBox.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kevra::ledgers {

QLabel *LedgerBanner(const QString &text, QWidget *parent)
{
    auto *banner = new QLabel(text, parent);
    QFont f = banner->font();
    f.setBold(true);
    // The size follows the inherited font rather than a fixed one: 10 points become 14.
    f.setPointSizeF(f.pointSizeF() * 1.4);
    banner->setFont(f);
    return banner;
}

QLineEdit *ReadOnlyBox(QWidget *parent, const char *name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    ui::LockBox(box);
    return box;
}

QPushButton *ToolButton(QWidget *parent, const char *name, const QString &caption, const QString &tip)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(tip);
    return b;
}

void SetDefaultPeriod(const Session &session, QDateEdit *from, QDateEdit *to)
{
    // Both dates come from one call, so the pickers hold a matching pair.
    const DatePeriod period = defaultPeriod(ui::Today(), session.FYStart, session.FYEnd);
    from->setDate(period.from);
    to->setDate(period.to);
}

void AddPeriodRow(QGridLayout *grid, int row, QWidget *box, QDateEdit *dates[2], QWidget *parent)
{
    // dates is the caller's own array, so the pickers made here land in its elements; they are
    // named LedgerDt0 and LedgerDt1.
    for (int i = 0; i < 2; ++i) {
        dates[i] = new ui::DateBox(parent);
        dates[i]->setObjectName(QStringLiteral("LedgerDt%1").arg(i));
        dates[i]->setCalendarPopup(true);
        dates[i]->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        dates[i]->setEnabled(false);
    }
    grid->addWidget(box, row, 0);
    grid->addWidget(dates[0], row, 1);
    grid->addWidget(new QLabel(QStringLiteral("To"), parent), row, 2, Qt::AlignCenter);
    grid->addWidget(dates[1], row, 3);
}

} // namespace kevra::ledgers
