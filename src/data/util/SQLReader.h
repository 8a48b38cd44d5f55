#pragma once

/// Query templates; "{0}", "{1}"... are filled in order of the names below.
class SQLReader {
public:
    /// column, table, key column, key value
    static constexpr const char* SINGLE = "SELECT {0} FROM {1} WHERE {2} = '{3}'";
    /// table, key column, key value
    static constexpr const char* SINGLE_ROW = "SELECT * FROM {0} WHERE {1} = '{2}'";
    /// table
    static constexpr const char* COUNT = "SELECT COUNT(*) FROM {0}";
    /// columns, table
    static constexpr const char* SELECT_CLOWS = "SELECT {0} FROM {1}";
    /// columns, table, first column
    static constexpr const char* SELECT_CLOWS_ORDERBY = "SELECT {0} FROM {1} ORDER BY {2}";
    /// columns, table, condition
    static constexpr const char* SELECT_ID_WHERE = "SELECT {0} FROM {1} WHERE {2}";
};
