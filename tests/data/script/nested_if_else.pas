// An ELSE belongs to the nearest IF.
begin
  if True then if False then Print('inner then') else Print('inner else');
  if False then if True then Print('a') else Print('b');
  if False then begin Print('c') end else Print('d');
end.
// expect: inner else
// expect: d
