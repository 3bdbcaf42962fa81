// expect: blank 1 comment 4 code 7
let text = """
  // part of the string
  """
let raw = #"""
  /* still the string """ */
  """#
/* a /* nested */ comment */

/* a /* nested
   comment */ */
print(text, raw)
