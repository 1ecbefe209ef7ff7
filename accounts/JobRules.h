// JobRules: the checks, writes and queries of the jobs screen, apart from its widgets. A job is
// work taken on for a customer; it is never deleted, only marked completed, which takes it off
// the document screens' job lists. The customer's name, address, telephone and contact are
// copies taken when the code is entered: later changes of the account leave a stored job as it
// is. The person in charge is chosen among the employees who have not left; a job whose person
// in charge has left since keeps that person (listed for that job only).
#pragma once

#include "accounts/Refusal.h"
#include "common/db/Recordset.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace kevra {
class AccountList;
namespace db { class Connection; }
} // namespace kevra

namespace kevra::accounts {

struct JobInput {
    QVariant jobId; // Null for a new job
    QString jobNo;  // as typed
    QDate jobDate;
    QString description, orderRefDate, expDeliveryDate;
    QString customerCode, customerName, address, telephone, contact;
    QString estimatedCost, valueOfWork; // stored as typed: empty, or an amount of 0 or more
    // The person in charge the box names: 0 for none, nothing when its text names no entry.
    std::optional<qint64> inchargeId = 0;
    QString completionDate;
    bool completed = false;
    QString deliveryRefDate, remarks;
};

// The first of the save checks that fails, in the screen's order.
Check checkSaveJob(const JobInput &in);
// Writes the 17 columns of the job in one transaction: a new row for a new job, else the
// stored one. Returns the job's key (for a new job, the one the database gave it).
qint64 saveJob(db::Connection &conn, const JobInput &in);
// What Save says when there is no job to write (nothing stored and Add not pressed).
Refusal noJobToSave();

// Whether a typed job number is a whole figure (blanks around it allowed).
bool isJobNumber(const QString &text);

// The copies a job takes of a customer account, from the shared account list; all empty when
// the code is not a number or no account bears it.
struct CustomerCopy {
    QString name, address, telephone, contact;
};
CustomerCopy customerCopy(const AccountList &accounts, const QString &codeText);

// An entry of the person-in-charge box.
struct InchargeEntry {
    qint64 id = 0;
    QString name;
};
// Employees who have not left, by name; plus, placed by name among them, the job's stored
// person in charge when that employee has left since.
std::vector<InchargeEntry> inchargeChoices(db::Connection &conn, qint64 storedInchargeId = 0);
// The person in charge a typed or chosen text names: 0 for an empty box, the first entry whose
// name is the whole text (without regard to case), nothing when no entry matches.
std::optional<qint64> inchargeOf(const std::vector<InchargeEntry> &choices, const QString &text);

// Every job, completed or not, by job number (then in the order they were added).
db::Recordset jobList(db::Connection &conn);
// The one job a job card prints, with its person in charge looked up among all employees
// (InchargeName) and its status as printed (StatusText: "Completed" or empty).
db::Recordset jobCardRow(db::Connection &conn, qint64 jobId);

} // namespace kevra::accounts
