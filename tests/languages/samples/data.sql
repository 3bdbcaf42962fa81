-- expect: blank 1 comment 5 code 5
/* Seed data
   for the table. */
INSERT INTO notes (body) VALUES ('first line
-- still the string
it''s the last line');

-- a comment
SELECT '/*' AS opener; -- trailing
/* closed */ SELECT 1;
--
