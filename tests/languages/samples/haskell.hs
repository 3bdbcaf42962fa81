-- expect: blank 2 comment 5 code 7
module Main where

{- A comment {- with a nested one -}
   still inside the outer one -}
main :: IO ()
main = do
  let quote = '"' -- a character, not a string
      x' = 1
  print (quote, x') -- "
  -- a whole-line comment

{- one line -}
go = putStrLn "{- not a comment -}"
