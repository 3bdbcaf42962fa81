# expect: blank 4 comment 8 code 13
"""Module documentation.

# still documentation
"""
import textwrap

QUERY = """
# not a comment: part of the string
SELECT 1
"""

def greet(name):
    '''Say hello.'''
    message = textwrap.dedent(
        """
        # text of the message
        """)
    # a real comment
    return message + name  # trailing

class Empty:
    r"""Raw docstring
    over two lines."""
    pass
