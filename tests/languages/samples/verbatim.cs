// expect: blank 1 comment 3 code 8
var path = @"C:\dir\";
var text = @"
// part of the verbatim string ""quoted""
";

var json = """
  { "a": "/* not a comment */" }
  """;
// a comment
Console.WriteLine(path + text + json); /* c */
/* last */
