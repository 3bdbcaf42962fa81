int ok = 1;
/* € stray */
int cut = 2; /* ä¸ */
/* overlong À¯ */
/* surrogate í € */
/* mixed ÖÐÎÄ and ä¸­ */
