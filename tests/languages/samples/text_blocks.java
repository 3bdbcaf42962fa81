// expect: blank 1 comment 3 code 7
class Query {
    static final String SQL = """
        -- part of the text block \"""
        /* still inside */
        """;

    /** A doc comment. */
    String sql() { return SQL; } // trailing
}
// last
