// Two workstations saving vouchers of one type into one book at the same time, each through its
// own connection as two copies of Kevradesk do, each numbering its next voucher the way the
// screen does (one above the highest serial) and running the screen's checks before posting.
// No serial may be stored twice, and every refusal must be the screen's duplicate message - in
// a current book (whose unique index stands behind the check) and in an older one still
// holding duplicates (where the check made inside the save is all there is).
#include "PaymentsFixture.h"

#include "common/db/DbError.h"
#include "payments/SerialClaim.h"
#include "payments/VoucherRules.h"

#include <thread>

using namespace kevra;
using namespace kevra::payments;
using namespace kevra::test;

namespace {

constexpr int kSavesPerWorkstation = 300;
const QString kDuplicate = QStringLiteral("This Serial No. already exists. Saving this would create duplicate values.");

struct Outcome {
    int saved = 0;
    QStringList refusals;
    QStringList failures; // anything else: a lock given up on, a raw constraint error
};

// One workstation's run: its own session on the book, logged in to year 1.
Outcome workstation(const QString &book, const VoucherInput &typed)
{
    Outcome out;
    try {
        Session s;
        s.Kevraconn.open(book, testPassword());
        s.fillLoginRecord(1, 1);
        const VoucherStore store(s.posting(), BankPaymentKind());
        for (int i = 0; i < kSavesPerWorkstation; ++i) {
            VoucherInput in = typed;
            in.docNo = QString::number(store.proposeSerial());
            try {
                if (const std::optional<SaveRefusal> r = validateVoucher(s.posting(), BankPaymentKind(), in)) {
                    out.refusals << r->text;
                    continue;
                }
                store.post(in);
                ++out.saved;
            } catch (const DuplicateSerial &e) {
                out.refusals << e.message();
            } catch (const db::DbError &e) {
                out.failures << e.message();
            }
        }
    } catch (const db::DbError &e) {
        out.failures << e.message();
    }
    return out;
}

class ConcurrentSaveTest : public PaymentsTest {
protected:
    void runTwoWorkstations()
    {
        const VoucherInput typed = input(QString(), {"12.50"});
        Outcome a, b;
        std::thread first([&] { a = workstation(fresh->path(), typed); });
        std::thread second([&] { b = workstation(fresh->path(), typed); });
        first.join();
        second.join();

        EXPECT_TRUE(a.failures.isEmpty()) << a.failures.join('\n').toStdString();
        EXPECT_TRUE(b.failures.isEmpty()) << b.failures.join('\n').toStdString();
        for (const QString &text : a.refusals + b.refusals)
            EXPECT_EQ(text, kDuplicate);
        EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT DocNo FROM Transactions WHERE TranType = 28 AND FYID = 1 "
                        "GROUP BY DocNo HAVING COUNT(*) > 1)"),
                  0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 28"), a.saved + b.saved);
        EXPECT_EQ(a.saved + b.saved + a.refusals.size() + b.refusals.size(), 2 * kSavesPerWorkstation);
        // Every saved voucher is whole: its line and its balancing bank credit.
        EXPECT_EQ(count("SELECT COUNT(*) FROM SubTransactions s JOIN Transactions t USING (TranNo) "
                        "WHERE t.TranType = 28"),
                  2 * (a.saved + b.saved));
        // Each refusal is a serial the other workstation saved, so at least half the attempts
        // were saved: the two never hold each other up.
        EXPECT_GE(a.saved + b.saved, kSavesPerWorkstation);
    }
};

TEST_F(ConcurrentSaveTest, TwoWorkstationsNeverStoreOneSerialTwiceInACurrentBook)
{
    runTwoWorkstations();
}

TEST_F(ConcurrentSaveTest, TwoWorkstationsNeverStoreOneSerialTwiceInABookWithoutTheUniqueIndex)
{
    db().exec("DROP INDEX Transactions_Serial");
    db().exec("CREATE INDEX Transactions_TypeSerial ON Transactions(TranType, FYID, DocNo)");
    runTwoWorkstations();
}

} // namespace
