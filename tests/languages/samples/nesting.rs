// expect: blank 2 comment 6 code 8
/* A comment /* nested inside */
   still in the outer one */
fn main() {
    let raw = r#"
// part of the raw string "quoted"
"#;
    let c = '"'; // a character

    // a whole-line comment
    let s: &'static str = "/* not a comment";
    /* one */ /* two */
    println!("{raw}{c}{s}");
}

/// A doc comment
