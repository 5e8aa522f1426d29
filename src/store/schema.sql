-- The roster database. Text columns compare case-insensitively, as the roster's
-- users expect of names and codes. IDs are never reused (AUTOINCREMENT): group
-- rows of a deleted record stay behind and must not attach to a new record.

CREATE TABLE 名簿 (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  姓 TEXT COLLATE NOCASE,
  名 TEXT COLLATE NOCASE,
  旧姓 TEXT COLLATE NOCASE,
  ふりがな TEXT COLLATE NOCASE,
  サークルネーム TEXT COLLATE NOCASE,
  入学年度 TEXT COLLATE NOCASE,
  メール TEXT COLLATE NOCASE,
  携帯電話 TEXT COLLATE NOCASE,
  携帯メール TEXT COLLATE NOCASE,
  郵便番号 TEXT COLLATE NOCASE,
  住所１ TEXT COLLATE NOCASE,
  住所２ TEXT COLLATE NOCASE,
  ＴＥＬ TEXT COLLATE NOCASE,
  ＦＡＸ TEXT COLLATE NOCASE,
  配偶者 TEXT COLLATE NOCASE,
  配偶者フラグ INTEGER NOT NULL DEFAULT 0,
  キー TEXT COLLATE NOCASE
);
CREATE INDEX 名簿_配偶者 ON 名簿 (配偶者);

CREATE TABLE メール (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  名前 TEXT COLLATE NOCASE,
  アドレス TEXT COLLATE NOCASE,
  ふりがな TEXT COLLATE NOCASE,
  キー TEXT COLLATE NOCASE
);
CREATE INDEX メール_アドレス ON メール (アドレス);

CREATE TABLE リスト一覧 (
  リスト名 TEXT COLLATE NOCASE,
  ID INTEGER,
  予備１ TEXT COLLATE NOCASE
);
CREATE INDEX リスト一覧_リスト名 ON リスト一覧 (リスト名);
CREATE INDEX リスト一覧_ID ON リスト一覧 (ID);

CREATE TABLE コード (
  キー TEXT COLLATE NOCASE,
  区分 TEXT COLLATE NOCASE,
  ID INTEGER PRIMARY KEY AUTOINCREMENT
);

CREATE TABLE パラメータ (
  コード TEXT COLLATE NOCASE NOT NULL UNIQUE,
  値 TEXT
);

CREATE TABLE 予備５ (
  予備１ TEXT COLLATE NOCASE,
  予備２ TEXT COLLATE NOCASE,
  予備３ TEXT COLLATE NOCASE,
  予備４ TEXT COLLATE NOCASE
);

-- Mail rows listed here are left out of the address link candidates.
CREATE TABLE クローン (
  ID2 INTEGER
);
