# expect: blank 2 comment 6 code 11
require "json"

=begin
A block comment; "quotes" don't matter here.
=end
SQL = <<~SQL
  -- part of the string
  # so is this
  SELECT 1
SQL

def greet(list)
  list << "#not a comment"  # trailing
  # a comment
  text = 'line one
# inside a string'
end
# last
