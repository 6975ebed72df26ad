-- The launch database as the app ships it. The build turns this file into dataDefault.bytes.

CREATE TABLE AppLaunch (
    AppLaunchNo INTEGER PRIMARY KEY AUTOINCREMENT,
    LaunchDate  TEXT NOT NULL,  -- yyyyMMdd
    LaunchCount INTEGER NOT NULL
);

CREATE TABLE AppLaunchLog (
    AppLaunchLogNo   INTEGER PRIMARY KEY AUTOINCREMENT,
    LaunchDateTime   TEXT NOT NULL,  -- yyyy-MM-dd HH:mm:ss
    TodayFirstLaunch INTEGER NOT NULL,
    Reported         INTEGER NOT NULL
);

CREATE TABLE UserLog (
    UserLogNo   INTEGER PRIMARY KEY AUTOINCREMENT,
    UserLogName TEXT NOT NULL,
    UserLogCat  TEXT NOT NULL,
    UserLogData TEXT NOT NULL,
    UserLogTime TEXT NOT NULL
);

CREATE TABLE KeyValueData (
    KeyValueDataNo INTEGER PRIMARY KEY AUTOINCREMENT,
    Key            TEXT NOT NULL UNIQUE,
    Value          TEXT NOT NULL
);
