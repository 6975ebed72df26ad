#pragma once

namespace seoga::service {

/// Days are "yyyy-MM-dd" and moments "yyyy-MM-dd HH:mm:ss", so that both compare as text.
inline constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;

    CREATE TABLE IF NOT EXISTS Users (
        UserNo INTEGER PRIMARY KEY,
        AccountType INTEGER NOT NULL,
        Identity TEXT NOT NULL,
        LoginKeyHash TEXT NOT NULL DEFAULT '',
        Gold INTEGER NOT NULL CHECK (Gold >= 0),
        Pirra INTEGER NOT NULL CHECK (Pirra >= 0),
        AttendedOn TEXT NOT NULL DEFAULT '',
        AttendanceDay INTEGER NOT NULL DEFAULT 0,
        SaveVersion INTEGER NOT NULL DEFAULT 0,
        SaveData TEXT NOT NULL DEFAULT '',
        PushToken TEXT NOT NULL DEFAULT '',
        PushOn INTEGER NOT NULL DEFAULT 0,
        UNIQUE (AccountType, Identity));

    CREATE TABLE IF NOT EXISTS Items (UserNo INTEGER, ItemNo INTEGER, PRIMARY KEY (UserNo, ItemNo));
    CREATE TABLE IF NOT EXISTS Apps (UserNo INTEGER, Package TEXT, PRIMARY KEY (UserNo, Package));
    CREATE TABLE IF NOT EXISTS Claims (UserNo INTEGER, EventNo INTEGER, Day TEXT);
    CREATE INDEX IF NOT EXISTS ClaimsByUser ON Claims (UserNo, EventNo);
    CREATE TABLE IF NOT EXISTS Offers (Wall TEXT, Id TEXT, UserNo INTEGER, Gold INTEGER, PRIMARY KEY (Wall, Id));
    CREATE TABLE IF NOT EXISTS UsedCoupons (UserNo INTEGER, Code TEXT, Memo TEXT, PRIMARY KEY (UserNo, Code));
    CREATE TABLE IF NOT EXISTS Gifts (
        GiftNo INTEGER PRIMARY KEY, UserNo INTEGER, Sender TEXT, Message TEXT, Currency INTEGER, Amount INTEGER,
        EndsAt TEXT, Received INTEGER NOT NULL DEFAULT 0);

    CREATE TABLE IF NOT EXISTS Statistics (Name TEXT, Type TEXT, Count INTEGER, PRIMARY KEY (Name, Type));
    CREATE TABLE IF NOT EXISTS LogLines (At TEXT, Tag TEXT, Text TEXT);
    CREATE TABLE IF NOT EXISTS Uploads (Folder TEXT, Name TEXT, Data BLOB, PRIMARY KEY (Folder, Name));
    CREATE TABLE IF NOT EXISTS PushMessages (
        Package TEXT, UserId TEXT, Type INTEGER, PushKey TEXT, Date TEXT, Active INTEGER);
    CREATE TABLE IF NOT EXISTS CouponPushes (
        Package TEXT, CouponId INTEGER, PushKey TEXT, PRIMARY KEY (Package, CouponId, PushKey));
)";

}  // namespace seoga::service
