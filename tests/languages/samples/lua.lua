-- expect: blank 2 comment 6 code 7
--[[ A long comment
over two lines ]]
local text = [==[
-- inside a long string
]] still inside
]==]

--[==[ level two
]==]
local name = "--not a comment" -- trailing
print(text, name)

---[[ a line comment, not a block
print("after")
