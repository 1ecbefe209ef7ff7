-- The fixed rows delivered with every new database. The financial year, its opening-balance
-- header, user 1's hashed password and the business defaults that depend on them are written
-- by the set-up tool, which knows the day the database is made.

INSERT INTO TranType (TranType, Name, short) VALUES
  (11, 'Opening Balance', 'OB'),
  (28, 'Bank Payment Voucher', 'BPV'),
  (29, 'Cash Payment Voucher', 'CPV'),
  (31, 'Sales Tax Invoice', 'STI'),
  (32, 'Sale Invoice', 'SI'),
  (35, 'Credit Note', 'CN'),
  (38, 'Bank Receipt Voucher', 'BRV'),
  (39, 'Cash Receipt Voucher', 'CRV'),
  (41, 'Journal Voucher', 'JV'),
  (91, 'Quotation', 'QT'),
  (93, 'Sale Order', 'SO');

INSERT INTO FS (FSID, FSType) VALUES
  (1, 'Assets'),
  (2, 'Capital & Liabilities'),
  (3, 'Income'),
  (4, 'Expenses');

-- Balance-sheet natures on statements 1 and 2 (capital, nature 30, on the credit side so the
-- two sides agree with the period's profit), income and expense natures on 3 and 4.
INSERT INTO FSNature (NatureID, AccNatureTop, FSID) VALUES
  (10, 'Current Assets', 1),
  (11, 'Non-Current Assets', 1),
  (20, 'Current Liabilities', 2),
  (21, 'Non-Current Liabilities', 2),
  (30, 'Capital & Reserves', 2),
  (40, 'Income', 3),
  (50, 'Cost of Services', 4),
  (60, 'Operating Expenses', 4),
  (61, 'Administrative Expenses', 4),
  (62, 'Financial Charges', 4),
  (65, 'Taxation', 4);

INSERT INTO AccLevel1 (TypeID, Type, NatureID) VALUES
  (100, 'Cash', 10),
  (110, 'Bank', 10),
  (120, 'Customers', 10),
  (130, 'Advances, Deposits & Prepayments', 10),
  (140, 'Taxes Recoverable', 10),
  (210, 'Suppliers', 20),
  (220, 'Accrued Liabilities', 20),
  (320, 'Capital & Reserves', 30),
  (400, 'Income', 40),
  (500, 'Cost of Services', 50),
  (600, 'Operating Expenses', 60);

INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES
  (10001, 'Cash', 100),
  (12001, 'General Customers', 120),
  (14001, 'Income Tax', 140),
  (32001, 'Reserves', 320),
  (40001, 'Sales', 400),
  (60001, 'Selling Expenses', 600);

INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, "Default") VALUES
  (10001001, 'Cash in Hand', 100, 10001, 1),
  (12001001, 'Walk-in Customer', 120, 12001, 1),
  (14001001, 'Advance Income Tax Deducted', 140, 14001, 1),
  (32001001, 'Accumulated Profit & Loss', 320, 32001, 1),
  (40001001, 'Sales', 400, 40001, 1),
  (40001002, 'Sale Returns', 400, 40001, 1),
  (60001002, 'Discount Given to Parties', 600, 60001, 1);

INSERT INTO Regions1 (Region1ID, Region1Name) VALUES (1, 'General');
INSERT INTO Regions2 (Region2ID, Region2Name, Region1ID) VALUES (1, 'General', 1);
INSERT INTO bizsectors (SectorID, SectorName) VALUES (1, 'General');

INSERT INTO userrights (RightID, RightType) VALUES
  (2, 'Welcome Screen'),
  (12, 'Chart of Accounts'),
  (14, 'Opening Balances'),
  (41, 'Customer Regions'),
  (42, 'Business Sectors'),
  (43, 'Employees'),
  (44, 'Jobs'),
  (64, 'Bank Payments (New)'),
  (66, 'Bank Payments (Browse)'),
  (68, 'Cash Payments (New)'),
  (70, 'Cash Payments (Browse)'),
  (82, 'Quotations (New)'),
  (84, 'Quotations (Browse)'),
  (86, 'Sale Orders (New)'),
  (88, 'Sale Orders (Browse)'),
  (93, 'Sale Invoices (New)'),
  (94, 'Sale Invoices (Browse)'),
  (98, 'Credit Notes (New)'),
  (100, 'Credit Notes (Browse)'),
  (102, 'Bank Receipts (New)'),
  (104, 'Bank Receipts (Browse)'),
  (106, 'Cash Receipts (New)'),
  (108, 'Cash Receipts (Browse)'),
  (122, 'General Journal (New)'),
  (124, 'General Journal (Browse)'),
  (180, 'Day Book'),
  (184, 'Print Vouchers'),
  (212, 'Sale Summary'),
  (213, 'Receipts Report'),
  (214, 'Sale Activity Reports'),
  (220, 'Receivables Aging'),
  (230, 'Job Ledgers'),
  (240, 'Account Ledgers'),
  (242, 'Cash & Bank Balances'),
  (244, 'Customer Balances'),
  (248, 'Trial Balance'),
  (252, 'Income Statement'),
  (254, 'Balance Sheet');

INSERT INTO helpindex (ID, Heading, Matter) VALUES
  (1, 'Changing the date format',
   'Kevrabooks shows dates in its own formats (for example 17-12-2026 in the date box of the start screen and Jul 1, 2026 in the status bar), whatever the regional settings of the computer are, so every user sees the same dates. The format cannot be changed. Pick a date from the calendar that drops down from a date box, or type the day, month and year into it.'),
  (2, 'Starting to work with Kevrabooks',
   '1. Log in as Administrator. The first password is empty: choose one at once with Administration > Passwords.
2. Enter your company details (Administration > My Company), your currency (Administration > Currency) and, if you like, your logo (Administration > My Logo).
3. Create the logins of your staff (Administration > User Logins) and set what each may do (Administration > User Rights).
4. Build your chart of accounts (Maintain > Chart of Accounts), then your customers and bank accounts.
5. Enter the opening balances of the financial year (Maintain > Accounts Opening Balances).
6. Start entering invoices, receipts and payments from the Vouchers menu or the links of the start screen.'),
  (3, 'Moving the focus within a form',
   'Tab moves to the next box and Shift+Tab to the previous one; Enter on a button presses it. In an account list, Up and Down move through the list, Enter picks the account and Esc closes the list. On voucher and invoice screens Ctrl+S saves the document.'),
  (4, 'Report width is larger than the paper width',
   'The report is wider than the paper chosen for printing. In the print dialog of the preview choose A4 or Letter paper in portrait orientation and keep the default margins; wide reports are laid out for these papers.'),
  (5, 'Transaction date outside the financial year',
   'Every document must be dated within the financial year you logged in to; the status bar shows its first and last day. Correct the date, or close Kevrabooks and log in to the year the document belongs to. If that year does not exist yet, the Administrator adds it with Administration > Financial Years.'),
  (6, 'Backing up your data',
   'Take a back-up at the end of every working day. When you close Kevrabooks it asks "Do you want to save back-up of your data?": answer Yes and Kevravault, the back-up program, opens, or choose Administration > Kevravault at any time. Save the back-up file on another disk or a removable drive, and keep more than one back-up.');
