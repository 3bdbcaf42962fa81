# expect: blank 1 comment 4 code 7
"""Rules for the tools."""

def tool(name):
    """Declares a tool."""
    native.genrule(
        name = name,
        cmd = """
# part of the command
""",
    )
# last
