// A comparison of strings serves as a condition; it is byte-wise and
// case-sensitive.
begin
  if 'abc' = 'abc' then Print('same') else Print('different');
  if 'abc' = 'ABC' then Print('same') else Print('different');
  if 'abc' < 'abd' then Print('less');
  Print('a' = 'a');
end.
// expect: same
// expect: different
// expect: less
// expect: -1
