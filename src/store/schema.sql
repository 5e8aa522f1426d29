-- The roster database as this version makes it: every table, index and
-- trigger. Its version (PRAGMA user_version) and the steps that bring an older
-- roster to it stand in SchemaSteps.cpp.
--
-- Text columns compare case-insensitively, as the roster's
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

-- The New Year card history, per record and New Year's year: whether a card
-- was sent, one received, a mourning notice received, and a note; and the
-- year from which a record's cards stopped.
CREATE TABLE 年賀状履歴 (
  ID INTEGER NOT NULL,
  年 INTEGER NOT NULL,
  送付 INTEGER NOT NULL DEFAULT 0,
  受取 INTEGER NOT NULL DEFAULT 0,
  喪中 INTEGER NOT NULL DEFAULT 0,
  備考 TEXT,
  PRIMARY KEY (ID, 年)
);
CREATE INDEX 年賀状履歴_年 ON 年賀状履歴 (年, ID);
CREATE TABLE 年賀状じまい (
  ID INTEGER PRIMARY KEY,
  年 INTEGER NOT NULL
);
CREATE TRIGGER 年賀状履歴_削除 AFTER DELETE ON 名簿 BEGIN
  DELETE FROM 年賀状履歴 WHERE ID = OLD.ID; DELETE FROM 年賀状じまい WHERE ID = OLD.ID; END;

-- How a record is addressed beyond its name and partner: up to five more
-- names on its card, in order (姓 only where it differs from the record's);
-- its own honorific, the care-of name and its kind (様方 or 気付), company,
-- department and title.
CREATE TABLE 連名 (
  ID INTEGER NOT NULL,
  順 INTEGER NOT NULL,
  姓 TEXT,
  名 TEXT,
  敬称 TEXT,
  PRIMARY KEY (ID, 順)
);
CREATE TABLE 宛名 (
  ID INTEGER PRIMARY KEY,
  敬称 TEXT,
  方書 TEXT,
  方書種別 TEXT,
  会社 TEXT,
  部署 TEXT,
  役職 TEXT
);
CREATE TRIGGER 宛名_削除 AFTER DELETE ON 名簿 BEGIN
  DELETE FROM 連名 WHERE ID = OLD.ID; DELETE FROM 宛名 WHERE ID = OLD.ID; END;

-- The print profiles: a name, the shift in mm right and down, the scale in %,
-- the stock it is for (すべて, 郵便はがき, 年賀はがき, ラベル) and, for
-- 年賀はがき, the New Year it is for (NULL: every year). 標準 is made with the
-- roster.
CREATE TABLE 印刷プロファイル (
  名前 TEXT PRIMARY KEY,
  右 REAL NOT NULL,
  下 REAL NOT NULL,
  倍率 REAL NOT NULL,
  用紙 TEXT NOT NULL,
  年 INTEGER
);

-- The lists' reading order: each record's sort key of its ふりがな (NULL until
-- computed) and the number of records, kept by triggers in plain SQL, so other
-- programs may write to 名簿 too.
CREATE TABLE 並び順 (
  ID INTEGER PRIMARY KEY,
  キー BLOB
);
CREATE INDEX 並び順_キー ON 並び順 (キー);
CREATE TABLE 並び順件数 (
  件数 INTEGER NOT NULL
);
INSERT INTO 並び順件数 (件数) VALUES (0);
CREATE TRIGGER 並び順_追加 AFTER INSERT ON 名簿 BEGIN
  INSERT INTO 並び順 (ID, キー) VALUES (NEW.ID, NULL); UPDATE 並び順件数 SET 件数 = 件数 + 1; END;
CREATE TRIGGER 並び順_読み AFTER UPDATE OF ふりがな, ID ON 名簿 BEGIN
  DELETE FROM 並び順 WHERE ID = OLD.ID; INSERT INTO 並び順 (ID, キー) VALUES (NEW.ID, NULL); END;
CREATE TRIGGER 並び順_削除 AFTER DELETE ON 名簿 BEGIN
  DELETE FROM 並び順 WHERE ID = OLD.ID; UPDATE 並び順件数 SET 件数 = 件数 - 1; END;
