#pragma once

// Markers of a table-mapped row: a member carrying one is no table column of its own.
struct CSVAttribute {};
/// A list kept in another member's text form.
struct ListAttr : CSVAttribute {};
/// A dictionary kept in another member's text form.
struct DictionaryAttr : CSVAttribute {};
/// The row's primary key.
struct PrimaryKeyAttr {};
