-- Every table of the Kevrabooks database. The programs never create or alter tables: the
-- set-up tool runs this script once, on a new database file.
-- The schema's version is the database's user_version (set at the end). Kevradesk adds the
-- indexes, columns and triggers a book made by an older version lacks when it opens it
-- (common/db/SchemaUpgrade): what is added here goes there too, with the version raised.
-- Storage rules: counters are AUTOINCREMENT (a deleted key is never handed out again); money
-- is an INTEGER count of cents; dates are TEXT yyyy-MM-dd, moments yyyy-MM-dd HH:mm:ss;
-- yes/no is INTEGER 0/1; names compared or sorted by the screens use NOCASE.

CREATE TABLE businessinfo (
  name         TEXT COLLATE NOCASE NOT NULL DEFAULT '',
  address      TEXT NOT NULL DEFAULT '',
  telephones   TEXT NOT NULL DEFAULT '',
  fax          TEXT NOT NULL DEFAULT '',
  website      TEXT NOT NULL DEFAULT '',
  email        TEXT NOT NULL DEFAULT '',
  ntn          TEXT NOT NULL DEFAULT '',
  salestaxreg  TEXT NOT NULL DEFAULT '',
  description  TEXT NOT NULL DEFAULT '',
  QF           INTEGER NOT NULL DEFAULT 1,
  QTM          INTEGER NOT NULL DEFAULT 1440,
  DCF          INTEGER NOT NULL DEFAULT 1,
  DCTM         INTEGER NOT NULL DEFAULT 1440,
  SIF          INTEGER NOT NULL DEFAULT 1,
  SITM         INTEGER NOT NULL DEFAULT 1440,
  currencyname TEXT NOT NULL DEFAULT '',
  ccode        TEXT NOT NULL DEFAULT '',
  userid       INTEGER NOT NULL DEFAULT 1,
  FYID         INTEGER NOT NULL DEFAULT 1,
  termsquote   TEXT NOT NULL DEFAULT ''
);

CREATE TABLE users (
  UserID   INTEGER PRIMARY KEY CHECK (UserID BETWEEN 1 AND 10),
  UserName TEXT COLLATE NOCASE NOT NULL DEFAULT '',
  Password TEXT NOT NULL DEFAULT '',
  Notes    TEXT NOT NULL DEFAULT ''
);

CREATE TABLE userrights (
  RightID   INTEGER PRIMARY KEY,
  RightType TEXT NOT NULL DEFAULT '',
  Operator1 INTEGER NOT NULL DEFAULT 0,
  Operator2 INTEGER NOT NULL DEFAULT 0,
  Operator3 INTEGER NOT NULL DEFAULT 0,
  Operator4 INTEGER NOT NULL DEFAULT 0,
  Operator5 INTEGER NOT NULL DEFAULT 0,
  Operator6 INTEGER NOT NULL DEFAULT 0,
  Operator7 INTEGER NOT NULL DEFAULT 0,
  Operator8 INTEGER NOT NULL DEFAULT 0,
  Operator9 INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE helpindex (
  ID      INTEGER PRIMARY KEY,
  Heading TEXT NOT NULL DEFAULT '',
  Matter  TEXT NOT NULL DEFAULT ''
);

CREATE TABLE FinancialYear (
  FYID               INTEGER PRIMARY KEY CHECK (FYID BETWEEN 1 AND 255),
  FinancialYearStart TEXT NOT NULL,
  FinancialYearEnd   TEXT NOT NULL,
  Abbreviation       TEXT NOT NULL DEFAULT ''
);

-- Chart of accounts.
CREATE TABLE FS (
  FSID   INTEGER PRIMARY KEY,
  FSType TEXT NOT NULL DEFAULT ''
);

CREATE TABLE FSNature (
  NatureID     INTEGER PRIMARY KEY,
  AccNatureTop TEXT NOT NULL DEFAULT '',
  FSID         INTEGER NOT NULL REFERENCES FS(FSID)
);

CREATE TABLE AccLevel1 (
  TypeID   INTEGER PRIMARY KEY CHECK (TypeID BETWEEN 100 AND 999),
  Type     TEXT COLLATE NOCASE NOT NULL DEFAULT '',
  NatureID INTEGER REFERENCES FSNature(NatureID)
);

CREATE TABLE AccLevel2 (
  Level2ID  INTEGER PRIMARY KEY,
  L2AccName TEXT COLLATE NOCASE NOT NULL DEFAULT '',
  TypeID    INTEGER REFERENCES AccLevel1(TypeID)
);
CREATE INDEX AccLevel2_Type ON AccLevel2(TypeID);

CREATE TABLE AccLevel3 (
  AccCode        INTEGER PRIMARY KEY,
  AccName        TEXT COLLATE NOCASE NOT NULL DEFAULT '',
  Level1ID       INTEGER NOT NULL REFERENCES AccLevel1(TypeID),
  Level2ID       INTEGER NOT NULL REFERENCES AccLevel2(Level2ID),
  Contact        TEXT NOT NULL DEFAULT '',
  Address        TEXT NOT NULL DEFAULT '',
  Branch         TEXT NOT NULL DEFAULT '',
  AccountTitle   TEXT NOT NULL DEFAULT '',
  AccountNo      TEXT NOT NULL DEFAULT '',
  Phone          TEXT NOT NULL DEFAULT '',
  Mobile         TEXT NOT NULL DEFAULT '',
  Fax            TEXT NOT NULL DEFAULT '',
  EMail          TEXT NOT NULL DEFAULT '',
  Website        TEXT NOT NULL DEFAULT '',
  SalesTaxRegnNo TEXT NOT NULL DEFAULT '',
  NTN            TEXT NOT NULL DEFAULT '',
  CreditLimit    INTEGER NOT NULL DEFAULT 0,   -- cents; 0 means no limit
  CreditTerms    TEXT NOT NULL DEFAULT '',
  Remarks        TEXT NOT NULL DEFAULT '',
  "Default"      INTEGER NOT NULL DEFAULT 0,
  EmpID          INTEGER NOT NULL DEFAULT 0,
  SectorID       INTEGER NOT NULL DEFAULT 1,
  Region1ID      INTEGER NOT NULL DEFAULT 1,
  Region2ID      INTEGER NOT NULL DEFAULT 1
);
CREATE INDEX AccLevel3_Level2 ON AccLevel3(Level2ID);
CREATE INDEX AccLevel3_Level1 ON AccLevel3(Level1ID, AccCode);
CREATE INDEX AccLevel3_Sector ON AccLevel3(SectorID);
CREATE INDEX AccLevel3_Region2 ON AccLevel3(Region2ID);
CREATE INDEX AccLevel3_Emp ON AccLevel3(EmpID);

-- Master data.
CREATE TABLE Regions1 (
  Region1ID   INTEGER PRIMARY KEY AUTOINCREMENT,
  Region1Name TEXT COLLATE NOCASE NOT NULL DEFAULT ''
);

CREATE TABLE Regions2 (
  Region2ID   INTEGER PRIMARY KEY AUTOINCREMENT,
  Region2Name TEXT COLLATE NOCASE NOT NULL DEFAULT '',
  Region1ID   INTEGER NOT NULL REFERENCES Regions1(Region1ID)
);
CREATE INDEX Regions2_Region1 ON Regions2(Region1ID, Region2Name);

CREATE TABLE bizsectors (
  SectorID   INTEGER PRIMARY KEY AUTOINCREMENT,
  SectorName TEXT COLLATE NOCASE NOT NULL DEFAULT ''
);

CREATE TABLE Employees (
  EmpID       INTEGER PRIMARY KEY AUTOINCREMENT,
  EmpName     TEXT COLLATE NOCASE NOT NULL DEFAULT '',
  FatherName  TEXT NOT NULL DEFAULT '',
  Address     TEXT NOT NULL DEFAULT '',
  Telephone   TEXT NOT NULL DEFAULT '',
  EMail       TEXT NOT NULL DEFAULT '',
  DateofBirth TEXT,
  NICNo       TEXT NOT NULL DEFAULT '',
  Department  TEXT COLLATE NOCASE,
  Designation TEXT NOT NULL DEFAULT '',
  Salary      TEXT NOT NULL DEFAULT '',
  DateJoin    TEXT,
  DateLeft    TEXT,
  Remarks     TEXT NOT NULL DEFAULT '',
  Reference   TEXT NOT NULL DEFAULT '',
  Status      INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX Employees_Name ON Employees(EmpName);

CREATE TABLE Jobs (
  JobID           INTEGER PRIMARY KEY AUTOINCREMENT,
  JobNo           INTEGER,
  JobDate         TEXT,
  JobDesc         TEXT NOT NULL DEFAULT '',
  OrderRefDate    TEXT NOT NULL DEFAULT '',
  ExpDeliveryDate TEXT NOT NULL DEFAULT '',
  CustomerCode    INTEGER,
  CustomerName    TEXT NOT NULL DEFAULT '',
  Address         TEXT NOT NULL DEFAULT '',
  Telephone       TEXT NOT NULL DEFAULT '',
  Contact         TEXT NOT NULL DEFAULT '',
  EstimatedCost   TEXT NOT NULL DEFAULT '',   -- as typed; not an amount the books sum
  ValueofWork     TEXT NOT NULL DEFAULT '',
  InchargeID      INTEGER NOT NULL DEFAULT 0,
  CompletionDate  TEXT NOT NULL DEFAULT '',
  Status          INTEGER NOT NULL DEFAULT 0,
  DeliveryRefDate TEXT NOT NULL DEFAULT '',
  Remarks         TEXT NOT NULL DEFAULT ''
);
CREATE INDEX Jobs_No ON Jobs(JobNo);

-- Documents.
CREATE TABLE TranType (
  TranType INTEGER PRIMARY KEY,
  Name     TEXT NOT NULL DEFAULT '',
  short    TEXT NOT NULL DEFAULT ''
);

CREATE TABLE Transactions (
  TranNo        INTEGER PRIMARY KEY AUTOINCREMENT,
  DocNo         INTEGER NOT NULL,
  DocNo2        INTEGER,
  TranDate      TEXT NOT NULL,
  Nature        TEXT NOT NULL DEFAULT '',
  EmpID         INTEGER NOT NULL DEFAULT 0,
  JobIDFrom     INTEGER NOT NULL DEFAULT 0,
  JobIDTo       INTEGER NOT NULL DEFAULT 0,
  "Desc"        TEXT NOT NULL DEFAULT '',
  TranType      INTEGER NOT NULL REFERENCES TranType(TranType),
  D1            TEXT NOT NULL DEFAULT '',
  D1Date        TEXT NOT NULL DEFAULT '',
  D2            TEXT NOT NULL DEFAULT '',
  D2Date        TEXT NOT NULL DEFAULT '',
  PartyCode     INTEGER NOT NULL DEFAULT 0,
  PartyCode2    INTEGER NOT NULL DEFAULT 0,
  Text1         TEXT NOT NULL DEFAULT '',
  Text2         TEXT NOT NULL DEFAULT '',
  Text3         TEXT NOT NULL DEFAULT '',
  Text4         TEXT NOT NULL DEFAULT '',
  Text5         TEXT NOT NULL DEFAULT '',
  Text6         TEXT NOT NULL DEFAULT '',
  Text7         TEXT NOT NULL DEFAULT '',
  Text8         TEXT NOT NULL DEFAULT '',
  Text9         TEXT NOT NULL DEFAULT '',
  Text10        TEXT NOT NULL DEFAULT '',
  Text11        TEXT NOT NULL DEFAULT '',
  Text12        TEXT NOT NULL DEFAULT '',
  Numeric1      REAL NOT NULL DEFAULT 0,
  Numeric2      REAL NOT NULL DEFAULT 0,
  Discount      INTEGER NOT NULL DEFAULT 0,  -- amounts in cents from here to Balance
  Tax1          INTEGER NOT NULL DEFAULT 0,
  Tax2          INTEGER NOT NULL DEFAULT 0,
  AdditionalTax INTEGER NOT NULL DEFAULT 0,
  Carriage      INTEGER NOT NULL DEFAULT 0,
  TrAmount      INTEGER NOT NULL DEFAULT 0,
  Received      INTEGER NOT NULL DEFAULT 0,
  Balance       INTEGER NOT NULL DEFAULT 0,
  WordsAmt      TEXT NOT NULL DEFAULT '',
  FYID          INTEGER NOT NULL,
  UserAdded     INTEGER,
  TimeAdded     TEXT,
  UserEdited    INTEGER,
  TimeEdited    TEXT,
  Cancel        INTEGER NOT NULL DEFAULT 0,
  -- Raised by every change of the row (the trigger below). A screen notes it when it opens a
  -- document; the save compares it inside its write transaction, so a document another
  -- workstation changed meanwhile is refused instead of overwritten.
  Version       INTEGER NOT NULL DEFAULT 0
);
-- A year's documents by date. It carries each document's type and serial as well, so the day
-- book lists a year's documents from the index alone.
CREATE INDEX Transactions_YearDocs ON Transactions(FYID, Cancel, TranDate, TranType, DocNo);
-- A serial is unique within its document type and year (the year's one opening-balance
-- header is serial 1 of type 11); the saves check it first and report it in their own words.
CREATE UNIQUE INDEX Transactions_Serial ON Transactions(TranType, FYID, DocNo);
CREATE INDEX Transactions_Party ON Transactions(PartyCode, FYID);
CREATE INDEX Transactions_Job ON Transactions(JobIDFrom);
CREATE TRIGGER Transactions_Version AFTER UPDATE ON Transactions WHEN NEW.Version = OLD.Version
BEGIN
  UPDATE Transactions SET Version = OLD.Version + 1 WHERE TranNo = NEW.TranNo;
END;

CREATE TABLE SubTransactions (
  Serial  INTEGER PRIMARY KEY AUTOINCREMENT,
  TranNo  INTEGER NOT NULL REFERENCES Transactions(TranNo) ON DELETE CASCADE,
  AccCode INTEGER NOT NULL,
  AccName TEXT NOT NULL DEFAULT '',
  "Desc"  TEXT NOT NULL DEFAULT '',
  Debit   INTEGER,                           -- cents, or Null
  Credit  INTEGER,                           -- cents, or Null
  Balance INTEGER,
  Status  TEXT
);
CREATE INDEX SubTransactions_Tran ON SubTransactions(TranNo, AccCode, Debit, Credit);
CREATE INDEX SubTransactions_Acc ON SubTransactions(AccCode, TranNo, Debit, Credit);

CREATE TABLE stockflow (
  Serial         INTEGER NOT NULL,
  TranNo         INTEGER NOT NULL REFERENCES Transactions(TranNo) ON DELETE CASCADE,
  ItemName       TEXT NOT NULL DEFAULT '',
  StockOut       REAL NOT NULL DEFAULT 0,
  Unit           TEXT NOT NULL DEFAULT '',
  Rate           INTEGER NOT NULL DEFAULT 0,   -- cents
  ItemValue      INTEGER NOT NULL DEFAULT 0,   -- cents: quantity x rate rounded once
  ProductSerials TEXT NOT NULL DEFAULT '',
  JobID          INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX stockflow_Tran ON stockflow(TranNo, Serial);

CREATE TABLE AgingDr (
  Serial     INTEGER PRIMARY KEY AUTOINCREMENT,
  TranNo     INTEGER NOT NULL REFERENCES Transactions(TranNo) ON DELETE CASCADE,
  DocNo      INTEGER,
  DocNo2     INTEGER,
  TranDate   TEXT,
  TranDate2  TEXT,
  PartyCode  INTEGER NOT NULL,
  TranType   INTEGER NOT NULL,
  TrAmount   INTEGER NOT NULL DEFAULT 0,   -- amounts in cents, but for the rate
  "Return"   INTEGER NOT NULL DEFAULT 0,
  Payment    INTEGER NOT NULL DEFAULT 0,
  WHTaxRt    REAL NOT NULL DEFAULT 0,
  WHTax      INTEGER NOT NULL DEFAULT 0,
  AdvAdj     INTEGER NOT NULL DEFAULT 0,
  Discount   INTEGER NOT NULL DEFAULT 0,
  TotPayment INTEGER NOT NULL DEFAULT 0,
  FYID       INTEGER NOT NULL
);
CREATE INDEX AgingDr_Invoice ON AgingDr(FYID, PartyCode, DocNo, TranDate);
CREATE INDEX AgingDr_Tran ON AgingDr(TranNo);

-- The balance sheet's work table: emptied and refilled on every preview.
CREATE TABLE TempBS (
  TypeID   INTEGER,
  NatureID INTEGER,
  Type     TEXT,
  Balance  INTEGER   -- cents
);

PRAGMA user_version = 3;
