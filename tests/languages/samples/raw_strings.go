// expect: blank 1 comment 3 code 6
package main

const query = `
// part of the raw string
/* so is this`
// a comment
func main() { println(query, '"') }
/* last
   comment */ func after() {}
