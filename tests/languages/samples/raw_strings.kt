// expect: blank 1 comment 3 code 4
val query = """
    // part of the raw string \
    """

/* outer /* inner */ still outer */
fun main() = println(query) // trailing
// done
