<!DOCTYPE html>
<html xmlns="http://www.w3.org/1999/xhtml">
<head>
<meta name="generator" content=
"HTML Tidy for HTML5 for Linux version 5.6.0" />
<title>IBM filings</title>
</head>
<body>
<h2>IBM filings</h2>
<table>
<tr>
<td>Sort By <b>Date</b></td>
</tr>
</table>
<table border="0" cellpadding="3">
<tr>
<td>Date</td>
<td>Filing</td>
<td>Description</td>
</tr>
<tr>
<td>2024-12-20</td>
<td><a href="/doc/ibm-1.txt" alt="Full Filing">8-K</a></td>
<td>Current report</td>
</tr>
<tr>
<td>2024-11-26</td>
<td><a href="/doc/ibm-2.txt" alt="Full Filing">4</a></td>
<td>Change in ownership</td>
</tr>
<tr>
<td>2024-11-16</td>
<td><a href="/doc/ibm-3.txt" alt="Full Filing">4</a></td>
<td>Change in ownership</td>
</tr>
<tr>
<td>2024-11-16</td>
<td><a href="/doc/ibm-4.txt" alt="Full Filing">10-Q/A</a></td>
<td>Amended quarterly report</td>
</tr>
<tr>
<td>2024-08-02</td>
<td><a href="/doc/ibm-5.txt" alt="Full Filing">DEF 14A</a></td>
<td>Proxy statement</td>
</tr>
<tr>
<td>2024-07-17</td>
<td><a href="/doc/ibm-6.txt" alt="Full Filing">10-K</a></td>
<td>Annual report</td>
</tr>
<tr>
<td>2024-07-12</td>
<td><a href="/doc/ibm-7.txt" alt="Full Filing">DEF 14A</a></td>
<td>Proxy statement</td>
</tr>
<tr>
<td>2024-07-03</td>
<td><a href="/doc/ibm-8.txt" alt="Full Filing">10-K</a></td>
<td>Annual report</td>
</tr>
<tr>
<td>2024-05-14</td>
<td><a href="/doc/ibm-9.txt" alt="Full Filing">10-Q</a></td>
<td>Quarterly report</td>
</tr>
<tr>
<td>2024-04-04</td>
<td><a href="/doc/ibm-10.txt" alt="Full Filing">S-8</a></td>
<td>Securities for employee plans</td>
</tr>
<tr>
<td>2024-03-19</td>
<td><a href="/doc/ibm-11.txt" alt="Full Filing">10-Q</a></td>
<td>Quarterly report</td>
</tr>
<tr>
<td>2024-03-16</td>
<td><a href="/doc/ibm-12.txt" alt="Full Filing">S-8</a></td>
<td>Securities for employee plans</td>
</tr>
<tr>
<td>2024-01-27</td>
<td><a href="/doc/ibm-13.txt" alt="Full Filing">DEF 14A</a></td>
<td>Proxy statement</td>
</tr>
<tr>
<td>2024-01-24</td>
<td><a href="/doc/ibm-14.txt" alt="Full Filing">8-K</a></td>
<td>Current report</td>
</tr>
<tr>
<td>2024-01-19</td>
<td><a href="/doc/ibm-15.txt" alt="Full Filing">S-8</a></td>
<td>Securities for employee plans</td>
</tr>
<tr>
<td>2024-01-15</td>
<td><a href="/doc/ibm-16.txt" alt="Full Filing">10-Q</a></td>
<td>Quarterly report</td>
</tr>
</table>
</body>
</html>
