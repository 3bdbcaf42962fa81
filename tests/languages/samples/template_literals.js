// expect: blank 1 comment 4 code 6
const page = `
  // part of the template
  ${items.map((item) => `<li>${item}</li>`).join('')}
  /* and this */
`;

/* a block
   comment */
const url = 'http://example.com'; // trailing
// last
